// The find and replace bar, which lies over the top right corner of one code edit at a time. While it is attached it
// keeps the matches of every code module that is open to the editor, and has the editors mark those in scope.
//
// find_replace_widget.cpp attaches and sizes it; _panel builds the controls, _events handles keys and pointer,
// _realtime keeps the matches, and _search walks, replaces and lists them.
#pragma once

#include "mainwindow/selection.h"
#include "toolwindows/find/find_matches.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class IKJSFunction;
class KxOrvCodeEdit;
class KxOrvFindRangeComboBox;
class KxOrvMainWindow;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QToolButton;

class KxOrvFindReplaceWidget : public QWidget, private IKOrvSelChangeNotify
{
    Q_OBJECT

public:
    KxOrvFindReplaceWidget(KxOrvMainWindow* mainWindow, QWidget* parent);
    ~KxOrvFindReplaceWidget() override;

    // Shows the bar in the edit into whose layout it was put. It detaches itself when the edit or its module goes.
    void attachToEdit(KxOrvCodeEdit* edit);
    KxOrvCodeEdit* attachedEdit() const { return m_edit; }
    void initOnShow();
    void updateFocusArea();
    bool capturesEditorKeys() const { return m_active; }

    // Takes the height that the bar has with its replace row; only the first call counts.
    void rememberHeights(int height);
    void fitWidth(int wantedWidth);
    bool isReplaceVisible() const;

    void toggleCaseSensitive();
    void toggleWholeWord();
    void toggleRegExp();
    int scopeType() const;
    // The function at the caret of the attached edit, or null.
    IKJSFunction* currentFunction() const;

    // These two first move the bar to the current code editor.
    void findNext();
    void findPrevious();
    void findAll();

    // A command's text without its "(%1)".
    static QString optionLabel(const QString& text);

public slots:
    void toggleReplaceWidget();
    void doClose();
    void doRealTimeFind(const QString& text);
    void doFind();
    void doReplaceNext();
    void doReplaceNext(bool all);
    void doReplaceAll();
    void onFindStatusChanged();
    void onFindOptionsTriggered(QAction* action);
    void onFindRangeChanged(int index);
    void onCodeModuleDirty(IKJSModuleCode* module);
    void onCodeModuleAdd(IKJSModuleCode* module);
    void onCodeModuleDestroy(IKJSModuleCode* module);
    void onCusorPostionChanged();
    void onThemeChange();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class FindEvent { SearchAnew, ModuleChanged, ModuleAdded, ModuleDestroyed };

    struct HistoryBox
    {
        QComboBox* box = nullptr;
        KxOrvFindReplaceMgr::WordList wordList;
        bool selectAllOnClick = true;
    };

    struct Controls
    {
        QPushButton* mode = nullptr;
        HistoryBox find{nullptr, KxOrvFindReplaceMgr::FindWords};
        QPushButton* clear = nullptr;
        QPushButton* findButton = nullptr;
        QToolButton* options = nullptr;
        QPushButton* close = nullptr;
        QWidget* replaceRow = nullptr;
        HistoryBox replace{nullptr, KxOrvFindReplaceMgr::ReplaceWords};
        QPushButton* replaceNext = nullptr;
        QPushButton* replaceAll = nullptr;
        std::array<QPushButton*, KxOrvFindReplaceMgr::RegExp + 1> toggles{}; // By KxOrvFindReplaceMgr::Option.
        KxOrvFindRangeComboBox* scope = nullptr;
        QWidget* frameLine = nullptr;
    };

    // A search lasts from its first find or replacement until the caret moves or the matches change.
    struct Search
    {
        bool isNew = true;
        SearchScope scope;
        KTextCursor startMatch;
        // Replace Next leaves the caret alone, so this keeps it from replacing inside its own last replacement.
        KTextCursor lastReplaced;
    };

    // Attaching
    void releaseEdit();
    void detach();
    void closeByUser();
    void restoreScope();
    void moveToEdit(KxOrvCodeEdit* edit, bool keepAttention);
    void followActiveEditor();
    int selectionChanged(int oldKind, int newKind) override;

    // Panel
    void buildPanel();
    QLayout* buildFindRow();
    QWidget* buildReplaceRow();
    QLayout* buildOptionRow();
    static void setupButton(QPushButton* button, const QIcon& icon, const QString& text, bool checkable);
    QPushButton* createButton(const char* spyName, const QIcon& icon, const QString& text, bool checkable = false);
    QPushButton* createCommandButton(const char* spyName, int commandId, bool checkable = false);
    QComboBox* createHistoryBox(const char* spyName, int wordList, const QString& tip, const QString& placeholder);
    void createClearButton();
    void createOptionButton();
    void connectSignals();
    QList<QWidget*> tabOrder() const;
    std::optional<int> commandOf(const QObject* button) const;
    QString commandTip(int commandId) const;
    QIcon commandIcon(int commandId);
    void updateCommandTip(QWidget* button);
    void updateClearButton(bool hasText);
    void updateFrameLine();
    void setBackward(bool backward);
    QString checkedOptionLabel(KxOrvFindReplaceMgr::Option option) const;
    QString findText() const;
    void addToHistory(const HistoryBox& history, const QString& text);

    // Events
    HistoryBox* historyBoxOf(const QObject* watched);
    bool leavesUndoToEditor(const QObject* watched, QKeyEvent* event);
    bool selectAllOnFirstClick(QObject* watched);
    bool handleEnter(QObject* watched);
    bool overridesShortcut(QKeyEvent* event) const;

    // Matches
    void realTimeFind(const QString& text, FindEvent event, IKJSModuleCode* module);
    void findInModule(IKJSModuleCode* module, FindEvent event, const QString& text, const SearchScope& scope);
    void updateMatchCache(IKJSModuleCode* module, const Matches& matches, FindEvent event);
    QList<IKJSModuleCode*> searchableModules() const;
    SearchScope searchScope();
    QVector<ModuleMatches> matchesInScope(const SearchScope& scope, IKJSModuleCode* module) const;
    void markMatches(IKJSModuleCode* module, const SearchScope& scope);
    void clearAllFindHighlights();

    // Searching
    void find(bool backward);
    KTextCursor nextMatch(const SearchScope& scope, bool backward, const KTextCursor& cursor) const;
    void selectMatch(const KTextCursor& match);
    KTextCursor matchToReplace() const;
    void replaceNextMatch();
    void replaceAllMatches();
    void showMessage(QStringList texts);
    void showNotFound();

    KxOrvMainWindow* m_mainWindow;
    KxOrvFindReplaceMgr* m_settings;
    Controls m_ui;
    KxOrvCodeEdit* m_edit = nullptr;
    IKJSModuleCode* m_module = nullptr; // The attached edit's.
    QVector<QMetaObject::Connection> m_connections; // Those that last while the bar is attached.
    bool m_active = false;
    bool m_backward = false;
    int m_openHeight = 0; // 0 until the heights are known.
    int m_closedHeight = 0;

    QHash<IKJSModuleCode*, Matches> m_matchCache;
    QList<QPointer<QObject>> m_markedEdits;
    Search m_search;
    bool m_freshReplacement = true;
    QString m_lastReplacement;
};
