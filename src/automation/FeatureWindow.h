#pragma once

#include "automation/DMTorviRobo.h"

#include <QWidget>

class QComboBox;

namespace torvi {

/// The base of the nine windows that entry points open.
class FeatureWindow : public QWidget {
public:
    ~FeatureWindow() override;

    /// Makes the window the owner of what it runs on: it then frees them, and itself, when it closes.
    void adopt(std::unique_ptr<TTabXForm> session, std::unique_ptr<TDataModuleTorviRobo> module);

protected:
    /// Sets the caption, with user and company, and the product's icon.
    FeatureWindow(TDataModuleTorviRobo& module, const QString& title);

    TDataModuleTorviRobo& module() const { return module_; }
    SessionCell session() const { return module_.session(); }

    /// Lists the customer-order lines, and selects the one that a setting names, if it is still there.
    void offerOrderLines(QComboBox* list, const QString& stored) const;

    /// The place to save settings and looks. A failure is shown, and the window closes all the same.
    virtual void FormClose() {}

    /// Enter presses the default button, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TDataModuleTorviRobo& module_;
    std::unique_ptr<TTabXForm> ownedSession_;
    std::unique_ptr<TDataModuleTorviRobo> ownedModule_;
};

} // namespace torvi
