// The object and event bar above an area. It lists the objects of the current code module's project
// and their events, leads to an event's procedure, and follows the caret from one to the next.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <QWidget>

class IKOrvModuleWindow;
class KxOrvCodeEditor;

// Opens its list on the keys that would step through it, since choosing an event writes code.
class KEventComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class KGuideWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KGuideWidget(QWidget* parent);

    // Binds the bar to a module window, or with null to none.
    void setModuleWindow(IKOrvModuleWindow* window);
    // Binds the bar to none if it is bound to this window.
    void releaseModuleWindow(const IKOrvModuleWindow* window);
    void refreshObjects();
    KxOrvCodeEditor* codeEditor() const;
    void selectByProcedureName(const QString& name);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void eventActivated(const QString& name);

public slots:
    void OnCurrentIndexChanged(int index);
    void OnEventCurrentIndexChanged(int index);
    void OnEventActivated(int index);
    void onCursorPositionChanged();

private:
    int indexOfEvent(const QString& event) const;

    QComboBox* m_objectCombo;
    KEventComboBox* m_eventCombo;
    bool m_eventsRefilled = false;
    IKOrvModuleWindow* m_moduleWindow = nullptr;
    QPointer<KxOrvCodeEditor> m_editor;
};
