#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class QFileSystemModel;
class QTreeView;

namespace torvi {

/// The folder picker. A starting folder that does not exist gives way to the host's.
class TSelDirForm : public ui::Dialog {
public:
    TSelDirForm(QWidget* owner, const QString& CartellaIniziale);

    void CaricaIcona();

    QString PercorsoSelezionato;

private:
    bool mayClose(ui::Answer answer) override;
    void showFolder(const QString& path);

    QFileSystemModel* folders_;
    bool settled_ = false; ///< The folder shown has been read, and placed in the middle.
    QComboBox* DirveComboBoxSelDir = ui::named<QComboBox>("DirveComboBoxSelDir");
    QTreeView* DirectoryListBoxSelDir;
};

/// Lets the operator pick the folder that an edit holds.
void pickFolderInto(QLineEdit* edit);

} // namespace torvi
