// The window's side of the rule and file type dialogs: opening them and
// following what they changed.

#include "mainwindow/norvale.h"

#include "views/filetypedialog.h"
#include "views/rulesdialog.h"

void Norvale::onManageRules()
{
    RulesDialog dialog(&db, this);
    dialog.setRuleRunner([this] { return startRuleRun(); });
    dialog.exec();
    refreshNav();
    refreshView();
}

void Norvale::onConfigureFileTypes()
{
    FileTypeDialog dialog(&db, this);
    // Each change shows in the navigation while the dialog stays open.
    connect(&dialog, &FileTypeDialog::changed, this, &Norvale::onFileTypesChanged);
    dialog.exec();
    onFileTypesChanged();
}

void Norvale::onFileTypesChanged()
{
    countsValid = false;
    refreshNav();
    if (fileListSource.curView() == ViewFileType)
        refreshView();
}
