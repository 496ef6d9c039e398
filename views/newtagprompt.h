#pragma once

#include "store/database.h"

#include <QString>

class QWidget;

// Creating a tag from a name alone, as the rule editor, the tag selection and
// the navigation do: the same question, the same colour choice, the same
// refusal.
class NewTagPrompt final
{
    Q_DECLARE_TR_FUNCTIONS(NewTagPrompt)

public:
    // Asks for a name ("新建标签") and creates the tag in the palette colour.
    // Returns its id; 0 when the question was cancelled or left blank; -1
    // after warning that the tag exists or could not be created.
    static qint64 ask(Database *db, QWidget *parent);
};
