// A user form as real widgets. It works on a copy of the design, which running therefore never changes.
#pragma once

#include "host/controls/control_types.h"

#include <QDialog>
#include <QHash>

#include <memory>

class KJsControlData;
class KJsForm;

class RunningForm final : public QDialog
{
    Q_OBJECT

public:
    explicit RunningForm(const KJsForm& design);
    ~RunningForm() override;

    /// Not modal, so that the editor can be used at a stop. A form that is showing only comes to the front.
    void showUntilClosed();
    /// Does nothing to a form that is not shown.
    void bringToFront();
    /// While its run is stopped, no procedure could hear of what the user does to the form, so it takes no input then,
    /// and a wait cursor over it says so. Scripts still read and change it. A form that a statement shows at the stop
    /// stays the user's to close, since the statement waits for that.
    void setTakesInput(bool takes, bool userMayClose = false);

    /// Controls and properties go by the names that scripts use, and the form itself by the empty name; invalid
    /// or false for unknown ones.
    QVariant controlProperty(const QString& control, const QString& property) const;
    bool setControlProperty(const QString& control, const QString& property, const QVariant& value);

signals:
    /// The name of the procedure that handles the event, such as "UserForm1_CommandButton1_Click".
    void eventFired(const QString& procedure);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Control
    {
        const KJsControlData* design = nullptr;
        QWidget* widget = nullptr;
    };

    void setUpControl(const KJsControlData& design, QWidget* widget);
    void buildChildren(const KJsControlData& design, QWidget* widget);
    void chainTabOrder(const KJsControlData& design, QWidget** previous);
    void fire(const KJsControlData& design, const QString& event);
    /// Also what lies in windows of its own, such as the list of a combo box.
    bool isPartOfForm(const QObject* object) const;
    void moveToStartUpPosition();

    const std::unique_ptr<KJsForm> m_design;
    QHash<QString, Control> m_controls;
    /// The widgets that have no signal for a click.
    QHash<const QObject*, const KJsControlData*> m_clickTargets;
    /// Lies over the controls while the form takes no input.
    QWidget* m_inputCover = nullptr;
    bool m_userMayClose = false;
};
