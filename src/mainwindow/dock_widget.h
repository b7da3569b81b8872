// The base of the tool windows. One that floats under the dark skin gets a title bar that follows the skin.
#pragma once

#include <QDockWidget>

class QLabel;

class KxOrvDockWidgetTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit KxOrvDockWidgetTitleBar(QWidget* parent);

    void setTitle(const QString& title);

private slots:
    void onCloseButtonClicked();

private:
    QLabel* m_titleLabel;
};

class KxOrvDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit KxOrvDockWidget(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onFloatingChanged(bool floating);
    void onThemeChanged();

private:
    void endWaitForButton();
    void chooseTitleBar();

    KxOrvDockWidgetTitleBar* m_titleBar = nullptr;
    /// The title bar is chosen once no mouse button is held any more; meanwhile the application is watched.
    bool m_titleBarWaits = false;
};
