// The controls that Qt's widgets do not offer as they are.
#pragma once

#include <QAbstractSlider>
#include <QComboBox>
#include <QListWidget>

class FormComboBox final : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    explicit FormComboBox(QWidget* parent);

    QStringList items() const;
    /// Keeps the text in the line.
    void setItems(const QStringList& items);
};

class FormListBox final : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QString value READ value WRITE setValue USER true)

public:
    FormListBox(Qt::Alignment alignment, QWidget* parent);

    QStringList items() const;
    void setItems(const QStringList& items);
    /// The selected item's text; a text that no item has selects none.
    QString value() const;
    void setValue(const QString& text);

private:
    const Qt::Alignment m_alignment;
};

/// Two arrows that step a value which is not shown.
class FormSpinButton final : public QAbstractSlider
{
    Q_OBJECT

public:
    FormSpinButton(Qt::Orientation orientation, QWidget* parent);
};
