#include "session/search/QZVFinestre.h"

#include "platform/Error.h"

namespace torvi {
namespace {

constexpr int longestPositionName = 31;
constexpr int longestPositionValue = 255;

void writeIfSet(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    if (!text.isEmpty())
        xml.writeTextElement(name, text);
}

bool has(const QDomElement& parent, const QString& name)
{
    return !parent.firstChildElement(name).isNull();
}

QString textOf(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name).text();
}

std::vector<QDomElement> childrenOf(const QDomElement& parent)
{
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

std::shared_ptr<TQZVFiltro> readFilter(const QDomElement& element)
{
    std::shared_ptr<TQZVFiltro> filter;
    if (has(element, "QueryRaw"))
        filter = std::make_shared<TQZVFiltroRaw>();
    else if (has(element, "CampoFiltro") && has(element, "Query"))
        filter = std::make_shared<TQZVFiltroIn>();
    else if (has(element, "CampoFiltro") && has(element, "ValoreContenuto"))
        filter = std::make_shared<TQZVFiltroContaining>();
    if (filter)
        filter->LeggiXML(element);
    return filter;
}

} // namespace

void TQZVXMLComponent::ScriviFiglio(QXmlStreamWriter& xml) const
{
    xml.writeStartElement(NomeTag());
    ScriviXML(xml);
    xml.writeEndElement();
}

void TQZVFiltroIn::ScriviXML(QXmlStreamWriter& xml) const
{
    xml.writeTextElement("CampoFiltro", CampoFiltro);
    xml.writeTextElement("Query", Query);
}

void TQZVFiltroIn::LeggiXML(const QDomElement& element)
{
    CampoFiltro = textOf(element, "CampoFiltro");
    Query = textOf(element, "Query");
}

void TQZVFiltroRaw::ScriviXML(QXmlStreamWriter& xml) const
{
    xml.writeTextElement("QueryRaw", QueryRaw);
}

void TQZVFiltroRaw::LeggiXML(const QDomElement& element)
{
    QueryRaw = textOf(element, "QueryRaw");
}

void TQZVFiltroContaining::ScriviXML(QXmlStreamWriter& xml) const
{
    xml.writeTextElement("CampoFiltro", CampoFiltro);
    xml.writeTextElement("ValoreContenuto", ValoreContenuto);
}

void TQZVFiltroContaining::LeggiXML(const QDomElement& element)
{
    CampoFiltro = textOf(element, "CampoFiltro");
    ValoreContenuto = textOf(element, "ValoreContenuto");
}

void TQZVDecodifica::ScriviXML(QXmlStreamWriter& xml) const
{
    writeIfSet(xml, "Etichetta", Etichetta);
    xml.writeTextElement("TabellaCol", TabellaCol);
    xml.writeTextElement("CampoCol", CampoCol);
    xml.writeTextElement("CampoDec", CampoDec);
}

void TQZVDecodifica::LeggiXML(const QDomElement& element)
{
    Etichetta = textOf(element, "Etichetta");
    TabellaCol = textOf(element, "TabellaCol");
    CampoCol = textOf(element, "CampoCol");
    CampoDec = textOf(element, "CampoDec");
}

void TQZVCampo::ScriviXML(QXmlStreamWriter& xml) const
{
    xml.writeTextElement("Nome", Nome);
    writeIfSet(xml, "Etichetta", Etichetta);
    if (Decodifica)
        Decodifica->ScriviFiglio(xml);
    if (RicercaSecLiv)
        RicercaSecLiv->ScriviFiglio(xml);
}

void TQZVCampo::LeggiXML(const QDomElement& element)
{
    Nome = textOf(element, "Nome");
    Etichetta = textOf(element, "Etichetta");
    Decodifica.reset();
    if (has(element, "Decodifica"))
        Decodifica.emplace().LeggiXML(element.firstChildElement("Decodifica"));
    RicercaSecLiv = has(element, "RicercaSecLiv") ? std::make_shared<TQZVRicercaSecLiv>() : nullptr;
    if (RicercaSecLiv)
        RicercaSecLiv->LeggiXML(element.firstChildElement("RicercaSecLiv"));
}

TQZVCampoRic CreaCampoRic(const QString& Nome, const QString& Etichetta,
                          std::optional<TQZVDecodifica> Decodifica,
                          std::shared_ptr<TQZVRicercaSecLiv> RicercaSecLiv)
{
    TQZVCampoRic field;
    field.Nome = Nome;
    field.Etichetta = Etichetta.isEmpty() ? Nome : Etichetta;
    field.Decodifica = std::move(Decodifica);
    field.RicercaSecLiv = std::move(RicercaSecLiv);
    return field;
}

TQZVCampoRic& TQZVCampiRic::AggiungiCampoRic(const QString& Nome, const QString& Etichetta)
{
    return fields.emplace_back(CreaCampoRic(Nome, Etichetta));
}

void TQZVCampiRic::ScriviXML(QXmlStreamWriter& xml) const
{
    for (const TQZVCampoRic& field : fields)
        field.ScriviFiglio(xml);
}

void TQZVCampiRic::LeggiXML(const QDomElement& element)
{
    fields.clear();
    for (const QDomElement& child : childrenOf(element))
        fields.emplace_back().LeggiXML(child);
}

void TQZVCampoPosList::ScriviXML(QXmlStreamWriter& xml) const
{
    for (const Entry& entry : entries) {
        xml.writeStartElement("Campo");
        xml.writeTextElement("NomeCampo", entry.NomeCampo.left(longestPositionName));
        xml.writeTextElement("ValoreCampo", entry.ValoreCampo.left(longestPositionValue));
        xml.writeEndElement();
    }
}

void TQZVCampoPosList::LeggiXML(const QDomElement& element)
{
    entries.clear();
    for (const QDomElement& child : childrenOf(element))
        AggiungiPosizione() = {textOf(child, "NomeCampo").left(longestPositionName),
                               textOf(child, "ValoreCampo").left(longestPositionValue)};
}

void TQZVFinestra::ScriviXML(QXmlStreamWriter& xml) const
{
    writeIfSet(xml, "ParametroArchivio", ParametroArchivio);
    if (ParametroArchivio.isEmpty())
        writeIfSet(xml, "PercorsoArchivio", PercorsoArchivio);
    xml.writeTextElement("NomeTabella", NomeTabella);
    xml.writeTextElement("CodiceProgetto", QString::number(CodiceProgetto));
    xml.writeTextElement("SituazioneQZVGrid", QString::number(SituazioneQZVGrid));
    xml.writeTextElement("CodiceProgettoForm", QString::number(CodiceProgettoForm));
    xml.writeTextElement("SituazioneForm", QString::number(SituazioneForm));
    writeIfSet(xml, "CampoFile", CampoFile);
    writeIfSet(xml, "CampoFoto", CampoFoto);
    if (PosizionaCampo)
        PosizionaCampo->ScriviFiglio(xml);
}

void TQZVFinestra::LeggiXML(const QDomElement& element)
{
    // Some peers name the supplier catalogue by the number of the session's connection to it.
    const bool onCatalogue = textOf(element, "IBDatabase") == u"2";
    ParametroArchivio = onCatalogue ? "Directory listino" : textOf(element, "ParametroArchivio");
    PercorsoArchivio = onCatalogue ? QString() : textOf(element, "PercorsoArchivio");
    if (ParametroArchivio.isEmpty() && PercorsoArchivio.isEmpty())
        ParametroArchivio = "Archivio";

    NomeTabella = textOf(element, "NomeTabella");
    CodiceProgetto = textOf(element, "CodiceProgetto").toInt();
    SituazioneQZVGrid = textOf(element, "SituazioneQZVGrid").toInt();
    CodiceProgettoForm = textOf(element, "CodiceProgettoForm").toInt();
    SituazioneForm = textOf(element, "SituazioneForm").toInt();
    CampoFile = textOf(element, "CampoFile");
    CampoFoto = textOf(element, "CampoFoto");
    PosizionaCampo.reset();
    if (const QDomElement position = element.firstChildElement("PosizionaCampo");
        !childrenOf(position).empty())
        PosizionaCampo.emplace().LeggiXML(position);
}

void TQZVRicerca::ScriviXML(QXmlStreamWriter& xml) const
{
    TQZVFinestra::ScriviXML(xml);
    writeIfSet(xml, "FocusIniziale", FocusIniziale);
    if (!CampiRic.fields.empty())
        CampiRic.ScriviFiglio(xml);
    if (Filtro)
        Filtro->ScriviFiglio(xml);
    if (!CampiRitorno.isEmpty()) {
        xml.writeStartElement("CampiRitorno");
        for (const QString& name : CampiRitorno)
            xml.writeTextElement("CampoRitorno", name);
        xml.writeEndElement();
    }
}

void TQZVRicerca::LeggiXML(const QDomElement& element)
{
    TQZVFinestra::LeggiXML(element);
    FocusIniziale = textOf(element, "FocusIniziale");
    CampiRic.LeggiXML(element.firstChildElement("CampiRic"));
    Filtro = readFilter(element.firstChildElement("Filtro"));
    CampiRitorno.clear();
    for (const QDomElement& child : childrenOf(element.firstChildElement("CampiRitorno")))
        CampiRitorno << child.text();
}

TQZVFiltroRaw& TQZVRicerca::GetFiltroRaw()
{
    if (!Filtro)
        Filtro = std::make_shared<TQZVFiltroRaw>();
    auto* raw = dynamic_cast<TQZVFiltroRaw*>(Filtro.get());
    if (!raw)
        throw Error("Tipo filtro non valido");
    return *raw;
}

} // namespace torvi
