#pragma once

namespace torvi::test {

/// The library's nine entry points, each of which opens one window.
inline constexpr const char* windowEntryPoints[] = {"ShowIniTorviRoboFormX",   "ShowAcqFileArtOrdFormX",
                                                    "ShowConversioneDxfFormX", "ShowMappaFileDxfFormX",
                                                    "ShowStickFormX",          "ShowConsolidaNomiFileQJFormX",
                                                    "CostiCommesseFormX",      "ShowImportBolleLavoroBFormX",
                                                    "ShowLavorazioniQJFormX"};

} // namespace torvi::test
