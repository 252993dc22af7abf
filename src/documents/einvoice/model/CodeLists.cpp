#include "documents/einvoice/model/CodeLists.h"

#include <algorithm>

namespace torvi {

const std::array<const char*, 28> PaesiUE = {"AT", "BE", "BG", "CZ", "CY", "HR", "DK", "EE", "FI", "FR",
                                             "DE", "GR", "EL", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                             "PL", "PT", "RO", "SK", "SI", "ES", "SE", "HU"};

const std::array<const char*, 252> PaesiFTE = {
    "AF", "AL", "DZ", "AD", "AO", "AI", "AQ", "AG", "SA", "AR", "AM", "AW", "AU", "AT", "AZ", "BS", "BH",
    "BD", "BB", "BE", "BZ", "BJ", "BM", "BT", "BY", "MM", "BO", "BA", "BW", "BR", "BN", "BG", "BF", "BI",
    "KH", "CM", "CA", "CV", "CZ", "TD", "CL", "CN", "CY", "CO", "KM", "CG", "KP", "KR", "CI", "CR", "HR",
    "CU", "CW", "DK", "DM", "EC", "EG", "SV", "AE", "ER", "EE", "SZ", "ET", "FJ", "PH", "FI", "FR", "GA",
    "GM", "GE", "GS", "DE", "GH", "JM", "JP", "GI", "DJ", "JO", "GR", "EL", "GD", "GL", "GP", "GU", "GT",
    "GG", "GN", "GQ", "GW", "GY", "GF", "HT", "HN", "HK", "IN", "ID", "IR", "IQ", "IE", "IS", "BV", "IM",
    "CX", "NF", "AX", "KY", "CC", "CK", "FK", "FO", "HM", "MP", "MH", "UM", "SB", "TC", "VG", "VI", "IL",
    "IT", "JE", "KZ", "KE", "KG", "KI", "XK", "KW", "LA", "LS", "LV", "LB", "LR", "LY", "LI", "LT", "LU",
    "MO", "MK", "MG", "MW", "MY", "MV", "ML", "MT", "MA", "MQ", "MR", "MU", "YT", "MX", "FM", "MD", "MC",
    "MN", "ME", "MS", "MZ", "NA", "NR", "NP", "NI", "NE", "NG", "NU", "NO", "NC", "NZ", "OM", "NL", "BQ",
    "PK", "PW", "PS", "PA", "PG", "PY", "PE", "PN", "PF", "PL", "PT", "PR", "QA", "GB", "UK", "CF", "CD",
    "DO", "RE", "RO", "RW", "RU", "EH", "KN", "LC", "VC", "BL", "MF", "PM", "WS", "AS", "SM", "SH", "VA",
    "ST", "SN", "RS", "SC", "SL", "SG", "SX", "SK", "SI", "SO", "ES", "LK", "US", "ZA", "SD", "SS", "SR",
    "SJ", "SE", "CH", "SY", "TJ", "TW", "TZ", "TF", "IO", "TH", "TL", "TG", "TK", "TO", "TT", "TN", "TR",
    "TM", "TV", "UA", "UG", "HU", "UY", "UZ", "VU", "VE", "VN", "WF", "YE", "ZM", "ZW"};

const std::array<const char*, 179> ValuteFTE = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD",
    "BIF", "BMD", "BND", "BOB", "BOV", "BRL", "BSD", "BTN", "BWP", "BYN", "BYR", "BZD", "CAD", "CDF", "CHE",
    "CHF", "CHW", "CLF", "CLP", "CNY", "COP", "COU", "CRC", "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD",
    "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD",
    "HNL", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR",
    "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LYD", "MAD", "MDL", "MGA",
    "MKD", "MMK", "MNT", "MOP", "MRO", "MRU", "MUR", "MVR", "MWK", "MXN", "MXV", "MYR", "MZN", "NAD", "NGN",
    "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD",
    "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD", "SHP", "SLE", "SOS", "SRD", "SSP", "STD", "STN",
    "SYP", "SZL", "THB", "TJS", "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USN",
    "UYI", "UYU", "UZS", "VEF", "VES", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XBA", "XBB", "XBC", "XBD",
    "XCD", "XDR", "XFO", "XFU", "XOF", "XPD", "XPF", "XPT", "XTS", "XXX", "YER", "ZAR", "ZMW", "ZWL"};

const std::array<TFTE_EntitaXML, 112> EntitaXMLNome = {
    {{"exclamation", 33}, {"quot", 34},    {"percen", 37},  {"amp", 38},     {"apos", 39},    {"lt", 60},
     {"gt", 62},          {"iexcl", 161},  {"cent", 162},   {"pound", 163},  {"yen", 165},    {"brvbar", 166},
     {"sect", 167},       {"uml", 168},    {"copy", 169},   {"ordf", 170},   {"laquo", 171},  {"reg", 174},
     {"macr", 175},       {"deg", 176},    {"plusmn", 177}, {"sup2", 178},   {"sup3", 179},   {"acute", 180},
     {"micro", 181},      {"para", 182},   {"middot", 183}, {"cedil", 184},  {"sup1", 185},   {"ordm", 186},
     {"raquo", 187},      {"frac14", 188}, {"frac12", 189}, {"frac34", 190}, {"iquest", 191}, {"Agrave", 192},
     {"Aacute", 193},     {"Acirc", 194},  {"Atilde", 195}, {"Auml", 196},   {"Aring", 197},  {"AElig", 198},
     {"Ccedil", 199},     {"Egrave", 200}, {"Eacute", 201}, {"Ecirc", 202},  {"Euml", 203},   {"Igrave", 204},
     {"Iacute", 205},     {"Icirc", 206},  {"Iuml", 207},   {"ETH", 208},    {"Ntilde", 209}, {"Ograve", 210},
     {"Oacute", 211},     {"Ocirc", 212},  {"Otilde", 213}, {"Ouml", 214},   {"times", 215},  {"Oslash", 216},
     {"Ugrave", 217},     {"Uacute", 218}, {"Ucirc", 219},  {"Uuml", 220},   {"Yacute", 221}, {"THORN", 222},
     {"szlig", 223},      {"agrave", 224}, {"aacute", 225}, {"acirc", 226},  {"atilde", 227}, {"auml", 228},
     {"aring", 229},      {"aelig", 230},  {"ccedil", 231}, {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},
     {"euml", 235},       {"igrave", 236}, {"iacute", 237}, {"icirc", 238},  {"iuml", 239},   {"eth", 240},
     {"ntilde", 241},     {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},  {"otilde", 245}, {"ouml", 246},
     {"divide", 247},     {"oslash", 248}, {"ugrave", 249}, {"uacute", 250}, {"ucirc", 251},  {"uuml", 252},
     {"yacute", 253},     {"thorn", 254},  {"yuml", 255},   {"OElig", 140},  {"oelig", 156},  {"Scaron", 138},
     {"scaron", 154},     {"Yuml", 159},   {"fnof", 131},   {"circ", 136},   {"tilde", 152},  {"beta", 223},
     {"mu", 181},         {"euro", 128},   {"trade", 153},  {"asymp", 152}}};

const std::array<TFTE_EntitaXML, 108> EntitaXMLNumero = {
    {{"33", 33},   {"34", 34},   {"36", 36},   {"38", 38},   {"39", 39},   {"60", 60},   {"62", 62},
     {"96", 96},   {"126", 126}, {"128", 128}, {"138", 138}, {"140", 140}, {"142", 142}, {"152", 152},
     {"153", 153}, {"154", 154}, {"156", 156}, {"158", 158}, {"159", 159}, {"161", 161}, {"162", 162},
     {"163", 163}, {"165", 165}, {"166", 166}, {"167", 167}, {"168", 168}, {"169", 169}, {"170", 170},
     {"171", 171}, {"176", 176}, {"177", 177}, {"178", 178}, {"179", 179}, {"180", 180}, {"181", 181},
     {"182", 182}, {"183", 183}, {"184", 184}, {"185", 185}, {"186", 186}, {"187", 187}, {"188", 188},
     {"189", 189}, {"190", 190}, {"191", 191}, {"192", 192}, {"193", 193}, {"194", 194}, {"195", 195},
     {"196", 196}, {"197", 197}, {"198", 198}, {"199", 199}, {"200", 200}, {"201", 201}, {"202", 202},
     {"203", 203}, {"204", 204}, {"205", 205}, {"206", 206}, {"207", 207}, {"208", 208}, {"209", 209},
     {"210", 210}, {"211", 211}, {"212", 212}, {"213", 213}, {"214", 214}, {"215", 215}, {"216", 216},
     {"217", 217}, {"218", 218}, {"219", 219}, {"220", 220}, {"221", 221}, {"222", 222}, {"223", 223},
     {"224", 224}, {"225", 225}, {"226", 226}, {"227", 227}, {"228", 228}, {"229", 229}, {"230", 230},
     {"231", 231}, {"232", 232}, {"233", 233}, {"234", 234}, {"235", 235}, {"236", 236}, {"237", 237},
     {"238", 238}, {"239", 239}, {"240", 240}, {"241", 241}, {"242", 242}, {"243", 243}, {"244", 244},
     {"245", 245}, {"246", 246}, {"247", 247}, {"248", 248}, {"249", 249}, {"250", 250}, {"251", 251},
     {"252", 252}, {"253", 253}, {"254", 254}}};

bool PaeseUE(const QString& Codice)
{
    return std::ranges::any_of(PaesiUE, [&](const char* member) { return Codice == QLatin1String(member); });
}

} // namespace torvi
