/*
 * Gives windows and engines typed access to the company's settings through the one session they
 * share. Plain text is fetched by `read`, folders and programs by `path`, and setters end in
 * `write`; the flag's getter asks the session directly. The engine of the drawings' acquisition
 * copies its settings when it is built, so a later write does not reach it.
 */
#pragma once

#include "session/TabX.h"

#include <QMap>

class QWidget;

namespace torvi {

/// The product data module: what the windows and engines of one entry-point call share.
/// Its settings are company-wide and never cached; a setter tells whether it could write.
class TDataModuleTorviRobo {
public:
    // The module does not own the session, which must outlive it. `FeatureWindow` ensures this by
    // declaring its owned session before its owned module, since members are destroyed in reverse
    // order.
    explicit TDataModuleTorviRobo(SessionCell session) : session_(session) {}

    SessionCell session() const { return session_; }
    // The reference belongs to the session and is valid no longer than the session is.
    db::Connection& GetDatabase() const { return session_->IBDatabase1; }
    /// False, and no change, when the installation has no icon file.
    static bool CaricaIconaForm(QWidget* window);

    /// The names of the customer-order lines, sorted.
    QStringList orderLines() const;

    /// The operators' signatures of the layout check, by work-order barcode.
    QMap<QString, QString> ElencoFirme;

    // Acquisition of the drawings of new orders
    QString GetAcqFileOrd_DirOrigine() const { return path("AcqFileOrd_DirOrigine"); }
    // The text is handed over as given; only the getter goes through `pathSetting`.
    bool SetAcqFileOrd_DirOrigine(const QString& value) { return write("AcqFileOrd_DirOrigine", value); }
    QString GetAcqFileOrd_DirDestinazione() const { return path("AcqFileOrd_DirDestinazione"); }
    bool SetAcqFileOrd_DirDestinazione(const QString& value)
    {
        return write("AcqFileOrd_DirDestinazione", value);
    }
    QString GetAcqFileOrd_DirStorico() const { return path("AcqFileOrd_DirStorico"); }
    // The acquisition copies an outdated drawing here before it overwrites the one in the
    // destination folder.
    bool SetAcqFileOrd_DirStorico(const QString& value) { return write("AcqFileOrd_DirStorico", value); }
    QString GetAcqFileOrd_LineaOrdCli() const { return read("AcqFileOrd_LineaOrdCli"); }
    // An empty name lifts the restriction: the acquisition then reads the orders of all lines.
    bool SetAcqFileOrd_LineaOrdCli(const QString& value) { return write("AcqFileOrd_LineaOrdCli", value); }
    QString GetAcqFileOrd_PrefissiArt() const { return read("AcqFileOrd_PrefissiArt"); }
    bool SetAcqFileOrd_PrefissiArt(const QString& value) { return write("AcqFileOrd_PrefissiArt", value); }
    /// See `DataValida`.
    QDate GetAcqFileOrd_DataInizioOrd() const;
    // An invalid date clears the setting, and the acquisition then has no lower limit. A valid one
    // is an exclusive limit, since the query asks for document dates strictly greater than it.
    bool SetAcqFileOrd_DataInizioOrd(QDate value);
    bool GetAcqFileOrd_FlagSoloOrdImp() const;
    // When on, the acquisition takes only orders whose SCARICATO is 0 or null.
    bool SetAcqFileOrd_FlagSoloOrdImp(bool value);

    // Conversion
    QString GetConvDxf_DirFileLavoro() const { return path("ConvDxf_DirFileLavoro"); }
    bool SetConvDxf_DirFileLavoro(const QString& value) { return write("ConvDxf_DirFileLavoro", value); }
    QString GetConvDxf_DirFileLavoroBase() const { return path("ConvDxf_DirFileLavoroBase"); }
    bool SetConvDxf_DirFileLavoroBase(const QString& value)
    {
        return write("ConvDxf_DirFileLavoroBase", value);
    }
    QString GetConvDxf_ProgrammaConverter() const { return path("ConvDxf_ProgrammaConverter"); }
    bool SetConvDxf_ProgrammaConverter(const QString& value)
    {
        return write("ConvDxf_ProgrammaConverter", value);
    }
    QString GetConvDxf_DirStoSHC() const { return path("ConvDxf_DirStoSHC"); }
    bool SetConvDxf_DirStoSHC(const QString& value) { return write("ConvDxf_DirStoSHC", value); }
    QString GetConvDxf_DirStoLAY() const { return path("ConvDxf_DirStoLAY"); }
    bool SetConvDxf_DirStoLAY(const QString& value) { return write("ConvDxf_DirStoLAY", value); }

    // Exchange with the cutting software
    QString GetAtom_DirOrders() const { return path("Atom_DirOrders"); }
    bool SetAtom_DirOrders(const QString& value) { return write("Atom_DirOrders", value); }
    QString GetAtom_DirArticles() const { return path("Atom_DirArticles"); }
    bool SetAtom_DirArticles(const QString& value) { return write("Atom_DirArticles", value); }
    QString GetAtom_DirProcessedOrders() const { return path("Atom_DirProcessedOrders"); }
    bool SetAtom_DirProcessedOrders(const QString& value) { return write("Atom_DirProcessedOrders", value); }
    QString GetAtom_DirFailedOrders() const { return path("Atom_DirFailedOrders"); }
    bool SetAtom_DirFailedOrders(const QString& value) { return write("Atom_DirFailedOrders", value); }
    QString GetAtom_DirLayouts() const { return path("Atom_DirLayouts"); }
    bool SetAtom_DirLayouts(const QString& value) { return write("Atom_DirLayouts", value); }
    QString GetAtom_DirSelectedOrder() const { return path("Atom_DirSelectedOrder"); }
    bool SetAtom_DirSelectedOrder(const QString& value) { return write("Atom_DirSelectedOrder", value); }
    /// Seconds for each work order; 0 when not set, and then `defaultSecondsPerWorkOrder` applies.
    int GetAtom_TempoElabBolla() const;
    // Writing 0 brings back the unset state. No range is checked here.
    bool SetAtom_TempoElabBolla(int value);
    // The getter does not apply this value: it returns 0, and the caller has to fall back. A
    // stored 45 comes back as 45, while an empty setting comes back as 0 and calls for 30.
    static constexpr int defaultSecondsPerWorkOrder = 30;

    // Mapping of incoming drawings
    QString GetMappaFileDxfDir() const { return path("MappaFileDxfDir"); }
    bool SetMappaFileDxfDir(const QString& value) { return write("MappaFileDxfDir", value); }
    QString GetMappaFileDxfCopiaDir() const { return path("MappaFileDxfCopiaDir"); }
    bool SetMappaFileDxfCopiaDir(const QString& value) { return write("MappaFileDxfCopiaDir", value); }
    QString GetMappaFileDxfDirArtNoCommesse() const { return path("MappaFileDxfDirArtNoCommesse"); }
    bool SetMappaFileDxfDirArtNoCommesse(const QString& value)
    {
        return write("MappaFileDxfDirArtNoCommesse", value);
    }

private:
    // Keys are plain text that the compiler cannot check, so a getter and its setter must spell
    // the same one.
    QString read(const QString& key) const { return session_->ValoreTabX(key); }
    // For settings that name a folder or a program; ordinary text such as a line name or the
    // prefixes goes through `read` instead.
    QString path(const QString& key) const { return session_->pathSetting(key); }
    // The result is passed up unchanged and no message is shown here, so a caller that ignores
    // false leaves the operator unaware that nothing was stored.
    bool write(const QString& key, const QString& value) { return session_->SettaValoreTabX(key, value); }

    SessionCell session_;
};

} // namespace torvi
