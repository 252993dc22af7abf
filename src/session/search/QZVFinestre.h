#pragma once

#include <QDomElement>
#include <QStringList>
#include <QXmlStreamWriter>

#include <memory>
#include <optional>
#include <vector>

/// Descriptors of the windows that companion libraries show. Each writes itself as XML, in which every value
/// is the text of an element, and reads itself back; a missing element reads as empty, or as 0.
namespace torvi {

class TQZVXMLComponent {
public:
    virtual ~TQZVXMLComponent() = default;

    virtual QString NomeTag() const = 0;
    /// The content of the element that is open.
    virtual void ScriviXML(QXmlStreamWriter& xml) const = 0;
    virtual void LeggiXML(const QDomElement& element) = 0;

    /// An element named by `NomeTag`, with its content.
    void ScriviFiglio(QXmlStreamWriter& xml) const;
};

/// A restriction of a search.
class TQZVFiltro : public TQZVXMLComponent {
public:
    QString NomeTag() const override { return "Filtro"; }
};

/// The field is among the values of a select, or of a list whose texts stand between "´".
struct TQZVFiltroIn : TQZVFiltro {
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    QString CampoFiltro, Query;
};

/// A condition in SQL. It is run as it stands, so it must come from the program and never from data.
struct TQZVFiltroRaw : TQZVFiltro {
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    QString QueryRaw;
};

struct TQZVFiltroContaining : TQZVFiltro {
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    QString CampoFiltro, ValoreContenuto;
};

/// A field's description: `CampoDec` of the row of `TabellaCol` whose `CampoCol` is the field's value.
struct TQZVDecodifica : TQZVXMLComponent {
    QString NomeTag() const override { return "Decodifica"; }
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    QString Etichetta, TabellaCol, CampoCol, CampoDec;
};

struct TQZVRicercaSecLiv;

struct TQZVCampo : TQZVXMLComponent {
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    QString Nome, Etichetta;
    std::optional<TQZVDecodifica> Decodifica;
    /// A search that offers values for this field.
    std::shared_ptr<TQZVRicercaSecLiv> RicercaSecLiv;
};

struct TQZVCampoRic : TQZVCampo {
    QString NomeTag() const override { return "CampoRic"; }
};

/// Without a label, the field is labelled by its name.
TQZVCampoRic CreaCampoRic(const QString& Nome, const QString& Etichetta,
                          std::optional<TQZVDecodifica> Decodifica = {},
                          std::shared_ptr<TQZVRicercaSecLiv> RicercaSecLiv = {});

struct TQZVCampiRic : TQZVXMLComponent {
    QString NomeTag() const override { return "CampiRic"; }
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    TQZVCampoRic& AggiungiCampoRic(const QString& Nome, const QString& Etichetta = {});

    std::vector<TQZVCampoRic> fields;
};

/// The values of the row on which a window opens. Peers keep 31 characters of a name and 255 of a value, and
/// no more are sent.
struct TQZVCampoPosList : TQZVXMLComponent {
    struct Entry {
        QString NomeCampo, ValoreCampo;
    };

    QString NomeTag() const override { return "PosizionaCampo"; }
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    Entry& AggiungiPosizione() { return entries.emplace_back(); }

    std::vector<Entry> entries;
};

struct TQZVFinestra : TQZVXMLComponent {
    QString NomeTag() const override { return "QZVForm"; }
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    QString ParametroArchivio; ///< The user parameter that holds the database's path,
    QString PercorsoArchivio;  ///< or the path itself.
    QString NomeTabella;
    int CodiceProgetto = 0; ///< With the next, the key of the grid's look.
    int SituazioneQZVGrid = 0;
    int CodiceProgettoForm = 0; ///< With the next, the key of the window's position.
    int SituazioneForm = 0;
    QString CampoFile, CampoFoto;
    std::optional<TQZVCampoPosList> PosizionaCampo;
    std::shared_ptr<TQZVFiltro> Filtro; ///< Only searches write it.
};

struct TQZVRicerca : TQZVFinestra {
    void ScriviXML(QXmlStreamWriter& xml) const override;
    void LeggiXML(const QDomElement& element) override;

    /// Makes the filter when there is none; throws when there is one of another kind.
    TQZVFiltroRaw& GetFiltroRaw();

    QString FocusIniziale;
    TQZVCampiRic CampiRic;
    QStringList CampiRitorno;
};

struct TQZVRicercaSecLiv : TQZVRicerca {
    QString NomeTag() const override { return "RicercaSecLiv"; }
};

} // namespace torvi
