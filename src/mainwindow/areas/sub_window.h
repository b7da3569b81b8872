// The page of one tab: the code editor or design canvas of one of the host's module windows. While
// the host hides that window, the sub-window waits outside every tab window.
#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

class IKJSModuleBase;
class IKOrvModuleWindow;
class KxOrvCodeEditor;
class KxOrvMdiAreaWidget;
class KxTabWindow;

class KxOrvSubWindow : public QWidget
{
    Q_OBJECT

public:
    KxOrvSubWindow(QWidget* content, IKOrvModuleWindow* window, QWidget* parent, Qt::WindowFlags flags = {});

    QWidget* content() const { return m_content; }
    // The content when it is a code editor, else null.
    KxOrvCodeEditor* codeEditor() const;
    // Both are null once the module window has gone.
    IKOrvModuleWindow* moduleWindow() const { return m_moduleWindow; }
    IKJSModuleBase* module() const;
    void clearModuleWindow() { m_moduleWindow = nullptr; }

    // Both are null while the sub-window has no tab.
    KxTabWindow* tabWindow() const;
    KxOrvMdiAreaWidget* area() const;
    void setTabWindow(KxTabWindow* tabWindow);

    // The tab window to return to after the host has hidden the window for a form's run.
    KxTabWindow* homeTabWindow() const;
    void setHomeTabWindow(KxTabWindow* tabWindow);

    bool isPinned() const { return m_pinned; }
    void setPinned(bool pinned);

    // Focuses the content, unless the focus already lies inside it.
    void focusContent();
    // Asks the host to show the module window; its answer selects the tab.
    void requestShow();
    // Asks the host to hide the module's only window, or to close one of several.
    void closeWindow();
    void detachFromTabWindow();
    // Leaves the area and the tab window, to be placed elsewhere.
    void takeOut();

signals:
    void titleChanged(KxOrvSubWindow* sub);

public slots:
    void adjustScroll(QSize size);
    void onFixedButtonClicked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpLayout();

    QWidget* m_content;
    QScrollArea* m_scrollArea = nullptr;
    IKOrvModuleWindow* m_moduleWindow;
    QPointer<KxTabWindow> m_tabWindow;
    QPointer<KxTabWindow> m_homeTabWindow;
    QWidget* m_creationParent;
    bool m_pinned = false;
};
