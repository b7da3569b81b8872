// The option pages that are one group of check boxes: Compiler, Code Editor, and Find and Replace.
#pragma once

#include "dialogs/options/option_page.h"

#include <functional>
#include <vector>

class KxOrvCodeEditorMgr;
class KxOrvFindReplaceMgr;
class QCheckBox;
class QGroupBox;

class KxOrvCheckBoxPage : public KxOrvOptionPage
{
    Q_OBJECT

public:
    bool isChanged() const override;
    void save() override;

protected:
    KxOrvCheckBoxPage(const QString& title, QWidget* parent);

    void addOption(const char* spyName, const QString& text, bool value, std::function<void(bool)> store);

private:
    struct Option
    {
        QCheckBox* box;
        bool loadedValue;
        std::function<void(bool)> store;
    };

    QGroupBox* m_group;
    std::vector<Option> m_options;
};

/// Its options live in the host. It keeps no raised flag: the dialog opens on it when no other page is raised.
class KxOrvCustomCompilerWidget : public KxOrvCheckBoxPage
{
    Q_OBJECT

public:
    explicit KxOrvCustomCompilerWidget(QWidget* parent);

    bool isRaised() const override { return false; }
    void setRaised(bool) override {}
};

class KxOrvCodeEditorWidget : public KxOrvCheckBoxPage
{
    Q_OBJECT

public:
    explicit KxOrvCodeEditorWidget(QWidget* parent);

    bool isRaised() const override;
    void setRaised(bool raised) override;

private:
    KxOrvCodeEditorMgr* m_settings;
};

class KxOrvFindReplaceSettingWidget : public KxOrvCheckBoxPage
{
    Q_OBJECT

public:
    explicit KxOrvFindReplaceSettingWidget(QWidget* parent);

    bool isRaised() const override;
    void setRaised(bool raised) override;

private:
    KxOrvFindReplaceMgr* m_settings;
};
