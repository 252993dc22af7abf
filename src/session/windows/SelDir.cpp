/*
 * Lets the operator choose a folder from a tree, with a combo box to jump between drives. The
 * constructor settles a valid starting path, fills both controls and calls showFolder, which the
 * combo box calls again for each drive picked. The file system model reads folders in the
 * background, so the tree is scrolled again as they arrive. The path in PercorsoSelezionato
 * changes only when mayClose sees Ok.
 */
#include "session/windows/SelDir.h"

#include "platform/files/Files.h"
#include "platform/ui/Actions.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QStorageInfo>
#include <QTreeView>

namespace torvi {
namespace {

QStringList drivesIncluding(const QString& drive)
{
    // The given drive goes in first, so it is listed even if the system does not report it as a
    // mounted volume; removeDuplicates drops the second copy when it does.
    QStringList roots = {drive};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

} // namespace

TSelDirForm::TSelDirForm(QWidget* owner, const QString& CartellaIniziale)
    : Dialog(owner, "Selezione percorso"),
      PercorsoSelezionato(TDirectory::Exists(CartellaIniziale) ? CartellaIniziale : files::hostFolder()),
      folders_(new QFileSystemModel(this)),
      DirectoryListBoxSelDir(ui::named<QTreeView>("DirectoryListBoxSelDir"))
{
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // An empty root path makes the model cover all drives, so the combo box can lead to any of
    // them.
    folders_->setRootPath({});
    DirectoryListBoxSelDir->setModel(folders_);
    DirectoryListBoxSelDir->setHeaderHidden(true);
    // Column 0 holds the name; the others, such as size and date, are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column)
        DirectoryListBoxSelDir->hideColumn(column);

    QWidget* content = ui::panel(
        "PanelSelDir", ui::column({
                           ui::row({ui::label("Label4", "Unità disco:"), ui::grow(DirveComboBoxSelDir)}),
                           ui::grow(DirectoryListBoxSelDir),
                           ui::row({ui::stretch, answerButton("ButtonOk", "Ok", ui::Answer::Ok),
                                    answerButton("ButtonCancel", "Cancel", ui::Answer::Cancel)}),
                       }));
    setLayout(ui::column({content}));
    resize(420, 480);

    const QString start = files::resolve(PercorsoSelezionato);
    const QString drive = QStorageInfo(start).rootPath();
    DirveComboBoxSelDir->addItems(drivesIncluding(drive));
    // This raises no textActivated, which comes only from the operator's choice, so the folder
    // must be shown by the call below.
    DirveComboBoxSelDir->setCurrentText(drive);
    showFolder(start);
    DirectoryListBoxSelDir->setFocus();

    ui::onAction(DirveComboBoxSelDir, &QComboBox::textActivated, this,
                 [this](const QString& root) { showFolder(root); });
    // Folders are read in the background, and each one that arrives pushes the chosen one down, until the
    // chosen one's own contents are in. Later on, the operator is browsing, and the list stays where it is.
    connect(
        folders_, &QFileSystemModel::directoryLoaded, this,
        [this](const QString& loaded) {
            // For "C:/Lavori/2024", the loading of "C:/" and of "C:/Lavori" centres the row again,
            // and that of "C:/Lavori/2024" itself does so for the last time.
            const QString current = folders_->filePath(DirectoryListBoxSelDir->currentIndex());
            if (settled_ || !current.startsWith(loaded))
                return;
            DirectoryListBoxSelDir->scrollTo(DirectoryListBoxSelDir->currentIndex(),
                                             QAbstractItemView::PositionAtCenter);
            settled_ = loaded == current;
        },
        Qt::QueuedConnection);
}

void TSelDirForm::showFolder(const QString& path)
{
    // Cleared first, so that folders arriving for the new path may scroll the tree again.
    settled_ = false;
    const QModelIndex index = folders_->index(path);
    DirectoryListBoxSelDir->setCurrentIndex(index);
    DirectoryListBoxSelDir->expand(index);
    // In the middle, so that the operator sees both where it lies and what it holds.
    DirectoryListBoxSelDir->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Never refuses to close. On Cancel, or with no current row, the path stays the starting one, so
// callers must check the answer before using it.
bool TSelDirForm::mayClose(ui::Answer answer)
{
    if (const QModelIndex chosen = DirectoryListBoxSelDir->currentIndex();
        answer == ui::Answer::Ok && chosen.isValid())
        PercorsoSelezionato = folders_->filePath(chosen);
    return true;
}

void TSelDirForm::CaricaIcona()
{
    ui::loadIcon(this, "Grafica/TORVIDOC.ICO");
}

void pickFolderInto(QLineEdit* edit)
{
    TSelDirForm picker(edit->window(), edit->text());
    if (picker.showModal() != ui::Answer::Ok)
        return;
    edit->setText(picker.PercorsoSelezionato);
    edit->setFocus();
}

} // namespace torvi
