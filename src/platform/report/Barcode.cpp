#include "platform/report/Barcode.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

#include <zint.h>

namespace torvi::report {

std::vector<QRectF> barsOf(const QString& text, const QRectF& area)
{
    constexpr int quietModules = 10;
    constexpr double widestModule = 0.5;

    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    QByteArray data = text.toUtf8();
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<unsigned char*>(data.data()),
                                          static_cast<int>(data.size()), 0) >= ZINT_ERROR)
        throw Error(text::format("\"%s\" non può essere stampato come codice a barre", text));

    const double width =
        symbol->width * std::min(widestModule, area.width() / (symbol->width + 2 * quietModules));
    const double scale = width / symbol->vector->width;
    const double left = area.center().x() - width / 2;
    std::vector<QRectF> bars;
    for (const zint_vector_rect* bar = symbol->vector->rectangles; bar; bar = bar->next)
        bars.emplace_back(left + bar->x * scale, area.top(), bar->width * scale, area.height());
    return bars;
}

} // namespace torvi::report
