/*
 * Sets up the company, folders and orders that the cutting tests work on. The constructor points
 * the automation settings at fresh folders of the installation, add() writes work orders, and the
 * other helpers write and read files by paths relative to that installation. The data module
 * shared by the engines under test is built when a test first asks for it.
 */
#pragma once

#include "automation/DMTorviRobo.h"
#include "platform/files/Files.h"
#include "support/CompanyTest.h"

#include <QFile>

namespace torvi::test {

struct Order {
    QString number; ///< Its barcode is "%" and the number.
    QString article;
    QString note;
    QStringList sizes = {"380", "385"};
    QString line = "ORDC";
    QDate date = QDate::currentDate();
};

/// An empty company whose automation folders exist, each named as `folders` says.
class CuttingRoom : public CompanyTest {
protected:
    CuttingRoom()
    {
        // Two settings share "drawings", so one file there serves both. The other settings have a
        // folder each, and a file found in one of them tells which step put it there.
        constexpr std::pair<const char*, const char*> folders[] = {
            {"AcqFileOrd_DirOrigine", "origin"},
            {"AcqFileOrd_DirDestinazione", "drawings"},
            {"AcqFileOrd_DirStorico", "history"},
            {"MappaFileDxfDir", "drawings"},
            {"MappaFileDxfDirArtNoCommesse", "unordered"},
            {"ConvDxf_DirFileLavoro", "work"},
            {"ConvDxf_DirFileLavoroBase", "base"},
            {"ConvDxf_DirStoSHC", "old-shc"},
            {"ConvDxf_DirStoLAY", "old-lay"},
            {"Atom_DirOrders", "atom/Orders"},
            {"Atom_DirArticles", "atom/Articles"},
            {"Atom_DirLayouts", "atom/Layouts"},
            {"Atom_DirProcessedOrders", "atom/ProcessedOrders"},
            {"Atom_DirFailedOrders", "atom/FailedOrders"},
        };
        for (const auto& [setting, folder] : folders)
            setSetting(setting, installation.folder(folder));
    }

    // Built at the first call and then kept, so orders and settings written before that call are
    // already in place when it starts.
    TDataModuleTorviRobo& module() { return module_ ? *module_ : module_.emplace(session()); }

    /// Two pairs of each size. Returns the order's id.
    int add(const Order& order)
    {
        const int id = scalar("select next value for IDORDCCOUNTER from RDB$DATABASE").integer();
        // INFO3 is not written here. The layout tests read it back after a check, or set it
        // themselves beforehand.
        sql("insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, NOTE) "
            "values (:id, :line, :day, :number, :barcode, :note)",
            {{"id", id},
             {"line", order.line},
             {"day", order.date},
             {"number", order.number},
             {"barcode", "%" + order.number},
             {"note", db::nullIfEmpty(order.note)}});
        // Rows are numbered from 1. An empty article or size is stored as null, so a test that
        // needs an empty text has to update the row afterwards.
        for (int row = 0; row < order.sizes.size(); ++row) {
            sql("insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, "
                "QUANTITAINCIFRE, CODICEARTICOLOCLIFOR) values (:id, :row, :article, :size, 'Borsa', 2, 'VITELLO')",
                {{"id", id},
                 {"row", row + 1},
                 {"article", db::nullIfEmpty(order.article)},
                 {"size", db::nullIfEmpty(order.sizes[row])}});
        }
        return id;
    }

    QString writeDated(const QString& relative, const QDateTime& modified, const QByteArray& content = "x")
    {
        QFile file(installation.write(relative, content));
        EXPECT_TRUE(file.open(QFile::ReadOnly) && file.setFileTime(modified, QFile::FileModificationTime));
        return file.fileName();
    }

    QString path(const QString& relative) const { return installation.path(relative); }
    QByteArray contentOf(const QString& relative) const { return files::read(path(relative)); }
    // Gives bare names of this one folder; subfolders have to be asked for by themselves.
    QStringList filesIn(const QString& relative) const { return TDirectory::GetFiles(path(relative)); }
    QStringList foldersIn(const QString& relative) const
    {
        return TDirectory::GetDirectories(path(relative));
    }

    // Has no milliseconds, so moving it by a single one is enough to make a file older or newer.
    const QDateTime march{QDate(2025, 3, 3), QTime(14, 5, 9)};

private:
    // Destroyed before the base class, and so before the session it was built on.
    std::optional<TDataModuleTorviRobo> module_;
};

} // namespace torvi::test
