"""Prints a spreadsheet or a dBase table as an independent reader sees it: one row on each line, cells between
'|'. Texts are quoted, so that they cannot pass for numbers, dates or formulas. With --exact, the numbers of a
dBase table are read as decimals, digit for digit."""
import datetime
import decimal
import sys


def xlsx_rows(path):
    import openpyxl
    for row in openpyxl.load_workbook(path).active.iter_rows():
        yield ["FORMULA" if cell.data_type == "f" else cell.value for cell in row]


def xls_rows(path):
    import xlrd
    book = xlrd.open_workbook(path, logfile=sys.stderr)
    for row in book.sheet_by_index(0).get_rows():
        yield [xlrd.xldate_as_datetime(cell.value, book.datemode) if cell.ctype == xlrd.XL_CELL_DATE
               else cell.value for cell in row]


def dbf_rows(path):
    import dbfread

    class ExactNumbers(dbfread.FieldParser):
        def parseN(self, field, data):
            written = data.strip(b" \0").decode("ascii")
            return decimal.Decimal(written) if written else None

    table = dbfread.DBF(path, parserclass=ExactNumbers) if "--exact" in sys.argv else dbfread.DBF(path)
    yield table.field_names
    for record in table:
        yield record.values()


def shown(value):
    if value is None or value == "":
        return ""
    if isinstance(value, str):
        return "'" + value.replace("\r", "").replace("\n", "\\n") + "'"
    if isinstance(value, datetime.datetime):
        value = (value + datetime.timedelta(seconds=0.5)).replace(microsecond=0)
        return str(value.time() if value.year < 1900 else value).removesuffix(" 00:00:00")
    if isinstance(value, decimal.Decimal):
        return f"{value:f}"
    return f"{value:.15g}" if isinstance(value, float) else str(value)


readers = {"xlsx": xlsx_rows, "xls": xls_rows, "dbf": dbf_rows}
sys.stdout.reconfigure(encoding="utf-8")
for cells in readers[sys.argv[1].rsplit(".", 1)[1].lower()](sys.argv[1]):
    print("|".join(map(shown, cells)))
