#pragma once

#include "query/definition/Definition.h"
#include "query/dialogs/InputDialog.h"

namespace torvi::query {

enum class AdvancedCommand {
    CampiVisibili,
    BloccaQuery,
    QueryAffiancata,
    TogliQueryAffiancata,
    PassaPrecedente,
    PassaSuccessiva,
    EliminaSuccessiva,
};

/// Offers the advanced commands, and refuses those that the state of the query does not allow.
class TElabAvanForm : public InputDialog {
public:
    TElabAvanForm(QWidget* owner, const Definition& definition, int level, const QString& company);

    std::optional<AdvancedCommand> command() const { return command_; }

private:
    struct Refusal {
        bool applies;
        const char* message;
    };
    QPushButton* commandButton(const QString& name, const QString& caption, AdvancedCommand command,
                               std::vector<Refusal> refusals);

    std::optional<AdvancedCommand> command_;
};

} // namespace torvi::query
