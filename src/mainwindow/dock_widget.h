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

private slots:
    void onFloatingChanged(bool floating);
    void onThemeChanged();

private:
    KxOrvDockWidgetTitleBar* m_titleBar = nullptr;
};
