// Lists the macros of the open projects, and runs, shows or creates one. The macros of a locked project can only be
// run.
#pragma once

#include "framework/dialog_base.h"

class IKJSFunction;
class IKJSProject;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
enum class KMacroListing;

class KxOrvMarcoDialog : public KxOrvDialogBase
{
    Q_OBJECT

public:
    static int createAndRun(QWidget* parent, void* argument);

private slots:
    void onLoadMarcoComboCurrentIndexChanged();
    void onListItemChanged(QListWidgetItem* current);
    void onTextChanged(const QString& text);
    void onRunBtnClicked();
    void onCancelBtnClicked();
    void onStepIntoBtnClicked();
    void onEditBtnClicked();
    void onCreateBtnClicked();
    void onDeleteBtnClicked();

private:
    explicit KxOrvMarcoDialog(QWidget* parent);

    void createButtons();
    void createLayout();
    void fillProjectCombo();
    void listMacrosOf(IKJSProject* project, const QString& prefix, KMacroListing listing);
    IKJSProject* chosenProject() const;
    IKJSFunction* currentMacro() const;

    QLineEdit* m_nameEdit;
    QListWidget* m_macroList;
    QComboBox* m_projectCombo;
    QPushButton* m_runButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_stepIntoButton = nullptr;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_createButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};
