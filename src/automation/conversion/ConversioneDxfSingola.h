#pragma once

#include "automation/conversion/ConversionFrame.h"
#include "automation/conversion/ElabShcHandler.h"
#include "automation/exchange/LayElabAgent.h"

namespace torvi {

/// One work order at a time: its drawing to the converter, or its order to the cutting software.
class TConversioneDxfSingolaFrame : public ConversionFrame {
public:
    TConversioneDxfSingolaFrame(TDataModuleTorviRobo& module, const QCheckBox* CheckControlloCodici);

    void ElaboraLAY(LayMode mode) override;

private:
    /// Runs the work on the field's code with an empty summary, and gives the focus back to the field.
    void withCode(const std::function<void(const QString&)>& work);
    void convert(const QString& code);
    bool process(const QString& code);
    void check(const QString& code);

    TElabShcHandler converter_;
    TLayElabAgent agent_;
};

} // namespace torvi
