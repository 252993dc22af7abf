#pragma once

#include "documents/DocumentKind.h"
#include "warehouse/DMMagF.h"

/// What a window asks while a document is being typed.
namespace torvi::documents {

/// A line, or, when that is empty, the document to take it from.
struct LineSource {
    QString line;
    DocumentKind kind = DocumentKind::DeliveryNote;
    int documentId = 0;
};

/// The warehouse tied to the line, or else the current one. Nothing when there is no line.
std::optional<int> warehouseOfLine(SessionCell session, const TDataModuleMagF& warehouse,
                                   const LineSource& source);
/// The same for the operator to read, with the reason; empty when there is no line.
QString warehouseCaption(SessionCell session, const TDataModuleMagF& warehouse, const LineSource& source);

/// The agent for the article's class, at the level that "ClassificazionePerZonaAgente" names, in the
/// customer's zone. Throws when that setting is not a level from 1 to 5.
std::optional<int> agentOfZone(SessionCell session, const QString& code, const QString& extension,
                               const QString& customer);

/// Empty when there is none. It sees all that is committed.
QString customerOfVehicle(SessionCell session, const QString& vehicle);

/// The user is barred from some line of that type (LINEE.TIPO).
bool hasExcludedLines(SessionCell session, const QString& lineType);

/// The text is "name,driver,port", in any case.
bool isInstalledPrinter(const QString& device);

struct ExternalProcedure {
    QString library, function, label;
};

/// The settings of a customer's own procedure, when it is switched on. Calling it is up to the caller.
std::optional<ExternalProcedure> externalProcedure(SessionCell session, const QString& keyPart1,
                                                   const QString& keyPart2);

/// '_' for each character that is not an ASCII letter or digit.
QString asFileName(QString text);

} // namespace torvi::documents
