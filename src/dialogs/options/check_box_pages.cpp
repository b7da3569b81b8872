#include "dialogs/options/check_box_pages.h"

#include "dialogs/dialog_helpers.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/code_editor_manager.h"
#include "framework/settings/find_replace_manager.h"
#include "framework/translation.h"
#include "host/ide.h"
#include "mainwindow/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

KxOrvCheckBoxPage::KxOrvCheckBoxPage(const QString& title, QWidget* parent)
    : KxOrvOptionPage(parent)
    , m_group(new QGroupBox(title, this))
{
    m_group->setLayout(new QVBoxLayout);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addStretch();
}

void KxOrvCheckBoxPage::addOption(const char* spyName, const QString& text, bool value, std::function<void(bool)> store)
{
    auto* box = createNamed<QCheckBox>(spyName, m_group);
    box->setText(text);
    box->setChecked(value);
    m_group->layout()->addWidget(box);
    m_options.push_back({box, value, std::move(store)});
}

bool KxOrvCheckBoxPage::isChanged() const
{
    return std::any_of(m_options.begin(), m_options.end(),
                       [](const Option& option) { return option.box->isChecked() != option.loadedValue; });
}

void KxOrvCheckBoxPage::save()
{
    if (!isChanged())
        return;
    for (const Option& option : m_options)
        option.store(option.box->isChecked());
}

KxOrvCustomCompilerWidget::KxOrvCustomCompilerWidget(QWidget* parent)
    : KxOrvCheckBoxPage(orvTr("Compiler Parameter", "TxORV_COMPILER_PARAMETER"), parent)
{
    IKQAVEL* ide = mainWindow()->ide();
    addOption("DisAllowInvalidExpressionInGlobal",
              orvTr("Disallow Invalid Expression In Global", "TxORV_CUSTOMCOMPILER_INVALIDEXPRESSIONINGLOBAL"),
              ide->compilerOptions()->disallowInvalidExpressionInGlobal(),
              [ide](bool on) { ide->compilerOptions()->setDisallowInvalidExpressionInGlobal(on); });
    addOption("DisAllowIdRedeclaration",
              orvTr("Disallow Identifier Redeclaration", "TxORV_CUSTOMCOMPILER_IDREDECLARATION"),
              ide->compilerOptions()->disallowIdRedeclaration(),
              [ide](bool on) { ide->compilerOptions()->setDisallowIdRedeclaration(on); });
}

KxOrvCodeEditorWidget::KxOrvCodeEditorWidget(QWidget* parent)
    : KxOrvCheckBoxPage(orvTr("Code Setting", "TxORV_CODEEDITOR_BOXTITLE"), parent)
    , m_settings(mainWindow()->cmdMgr()->codeEditorMgr())
{
    addOption("AutoListCompletion", orvTr("Automatically &List Completion", "TxORV_CODEEDITOR_AUTOLISTCOMPLETION"),
              m_settings->autoListCompletion(), [this](bool on) { m_settings->setAutoListCompletion(on); });
    addOption("AutoShowHints", orvTr("Automatically Show &Hints", "TxORV_CODEEDITOR_AUTOSHOWHINTS"),
              m_settings->autoShowHints(), [this](bool on) { m_settings->setAutoShowHints(on); });
    addOption("AutoShowDataTips", orvTr("Automatically Show &Data Tips", "TxORV_CODEEDITOR_AUTOSHOWDATATIPS"),
              m_settings->autoShowDataTips(), [this](bool on) { m_settings->setAutoShowDataTips(on); });
    addOption("AutoIndent", orvTr("Automatically &Indent", "TxORV_CODEEDITOR_AUTOINDENT"), m_settings->autoIndent(),
              [this](bool on) { m_settings->setAutoIndent(on); });
}

bool KxOrvCodeEditorWidget::isRaised() const
{
    return m_settings->isRaised();
}

void KxOrvCodeEditorWidget::setRaised(bool raised)
{
    m_settings->setRaised(raised);
}

KxOrvFindReplaceSettingWidget::KxOrvFindReplaceSettingWidget(QWidget* parent)
    : KxOrvCheckBoxPage(orvTr("Find and Replace", "TxORV_FINDRELACE_TITLE"), parent)
    , m_settings(mainWindow()->cmdMgr()->findReplaceMgr())
{
    addOption("ShowMessage", orvTr("Show Warnings and tips &Message", "TxORV_FINDRELACE_SHOWMESSAGE"),
              m_settings->showMessage(), [this](bool on) { m_settings->setShowMessage(on); });
    addOption("AutoFillFindContent",
              orvTr("Automatically &fill the find-content with the text in the editor",
                    "TxORV_FINDRELACE_AUTOFILLFINDCONTENT"),
              m_settings->autoFillFindContent(), [this](bool on) { m_settings->setAutoFillFindContent(on); });
    addOption("AutoLimitFindRange",
              orvTr("Automatically &limit find-range to selected content", "TxORV_FINDRELACE_AUTOLIMITFINDRANGE"),
              m_settings->autoLimitFindRange(), [this](bool on) { m_settings->setAutoLimitFindRange(on); });
}

bool KxOrvFindReplaceSettingWidget::isRaised() const
{
    return m_settings->isRaised();
}

void KxOrvFindReplaceSettingWidget::setRaised(bool raised)
{
    m_settings->setRaised(raised);
}
