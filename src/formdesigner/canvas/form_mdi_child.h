// The design canvas of a user form. It draws the form inside a window frame, turns the user's input into edits of the
// form model, and turns the model's notifications into repaints, cursors and property editor refreshes.
#pragma once

#include "host/controls/control_types.h"
#include "host/core_object.h"
#include "host/unknown.h"

#include <QMouseEvent>
#include <QWidget>

#include <memory>

class IKJSModuleForm;
class IKOrvModuleWindow;
class KJsControlData;
class KJsFormData;
class KJsMultiPageData;
class KJsSelection;
class KOrvCommandsManager;
class KToolButton;
class KxJsTextEditor;
class KxOrvComboBoxPopupWidget;
class KxOrvMainWindow;
class QDialog;
class QStyleOptionTitleBar;
class QTimer;

// Sent by the host to learn whether a mouse event lies over a canvas.
struct KGlobalPointQueryEvent : QEvent
{
    static constexpr auto eventType = static_cast<Type>(0x8000);

    explicit KGlobalPointQueryEvent(const QMouseEvent* event)
        : QEvent(eventType)
        , mouseEvent(event)
    {
    }

    // Aligned so that it does not slip into the padding at the end of QEvent.
    alignas(void*) bool result = false;
    const QMouseEvent* mouseEvent;
};

class KxOrvFormMdiChild : public QWidget, public lumbase::KFakeUnknown<IKCoreNotify>
{
    Q_OBJECT

public:
    KxOrvFormMdiChild(IKOrvModuleWindow* window, QWidget* parent);
    ~KxOrvFormMdiChild() override;

    int Notify(vloNotify* record) override;

    // Null once the window has closed.
    IKJSModuleForm* formModule() const;
    // What it takes to show the form with its title bar, its frame and its handles.
    QSize formPixelSize() const;
    // Where the form's top left corner lies on the canvas.
    static QPoint formOrigin();

    bool canUndo() const;
    bool canRedo() const;
    bool canCopy() const;
    bool canPaste() const;
    bool canDelete() const;
    bool canLayout(KJsControlLayoutType layout) const;
    bool canOrder() const;
    bool hasCurrentPage() const;
    bool hasSeveralPages() const;

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void setLayout(KJsControlLayoutType layout);
    void zOrder(KJsControlOrderType operation);
    void showPropertyEditor();
    void viewCode(IKJSModuleForm* module);
    void addPage();
    void deletePage();
    void requestPageRename();
    void requestPageMove();

signals:
    void formSizeChanged(QSize size);

public slots:
    void onEditTextFinished();
    void ShowPageRenameDlg();
    void ShowPageMoveDlg();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    KxOrvMainWindow* mainWindow() const;
    KJsFormData* root() const;
    KJsSelection* selection() const;
    KJsMultiPageData* activeMultiPage() const;
    void prepareEdit();
    bool runPageDialog(QDialog* dialog, const KJsMultiPageData* multiPage);

    // Notifications
    void adviseTree(KJsControlData* control);
    void unadviseTree(KJsControlData* control);
    void onWindowClosing();
    void reportSize();
    void beginTextEditing(KJsControlData* control, const QPoint* point);
    void showDropDownList(KJsControlData* comboBox);

    // Painting and cursors
    void initTitleBarOption(KJsControlData* form, QStyleOptionTitleBar* option) const;
    void paintWindowFrame(QPainter* painter) const;
    void updateSelectionPixmap();
    void updateCloseButtonHover(const QPoint& canvasPoint);
    int currentToolType() const;
    bool isArrowTool() const;
    bool updateToolCursor();
    void showHitCursor(int hit);
    static QPixmap toolCursorPixmap(KToolButton* tool);

    // Pointer and keys
    void handleKey(QKeyEvent* event);
    bool passKeyToClickEditor(QKeyEvent* event);
    static QMouseEvent toFormEvent(const QMouseEvent* event);
    void beginGesture(KJsControlData* hit, KORVContainType part, const QPoint& point);
    void finishGesture(QMouseEvent* formEvent, const QPoint& pressPoint, bool insideForm);
    void finishBand(QMouseEvent* formEvent, bool held);
    bool isClickToEdit(const QPoint& formPoint) const;
    void editOnClick();
    void resetGesture();
    void showContextMenu(const QPoint& formPoint, const QPoint& globalPoint);
    void hoverContainer(QMouseEvent* formEvent);
    void highlight(KJsControlData* control, QMouseEvent* formEvent, KJsSelection* selection);
    void releaseOnContainer(KJsControlData* control, QMouseEvent* formEvent);
    KJsControlData* addControlAt(int type, const QPoint& formPoint);

    // Drag and drop
    void dragSelection(const QPoint& formPoint);
    void duplicateSelection();
    void execMoveDrag();
    void acceptDrag(QDropEvent* event);
    void dropTool(QDropEvent* event);
    void dropSelection(QDropEvent* event);
    void finishDrop(QDropEvent* event, const QPoint& formPoint);

    IKOrvModuleWindow* m_window;
    QString m_textBeforeEditing;
    std::weak_ptr<KJsControlData> m_editedControl;
    KxJsTextEditor* m_textEditor;
    KxOrvComboBoxPopupWidget* m_dropDownList = nullptr;
    std::unique_ptr<KOrvCommandsManager> m_commands;

    bool m_pressed = false;
    bool m_ctrlHeld = false;
    bool m_duplicateAllowed = true;
    bool m_closeButtonHover = false;
    QPoint m_lastPosition;
    // A click on the control whose text is entered edits that text once the click has proved not to be the first
    // of a double click, which writes the control's procedure.
    QTimer* m_clickEditTimer;
    QPoint m_clickEditPoint;
};
