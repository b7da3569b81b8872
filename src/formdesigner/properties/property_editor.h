// The property editor dock of the form designer: a selector of controls above the properties of the chosen one, in
// alphabetic order and by category.
#pragma once

#include "mainwindow/dock_widget.h"

#include <QPointer>

#include <array>

class KJsSelection;
class KxOrvPropertyTreeWidget;
class QComboBox;
class QTabWidget;

class KxOrvPropertyEditor : public KxOrvDockWidget
{
    Q_OBJECT

public:
    explicit KxOrvPropertyEditor(QWidget* parent);
    ~KxOrvPropertyEditor() override;

    // Null shows nothing.
    void refreshControlList(KJsSelection* selection);
    KJsSelection* shownSelection() const;
    void setEditorsDisabled(bool disabled);

public slots:
    void currentIndexChangedHandler(int index);
    void tabChanged(int index);
    void onUpdateTree();

private:
    struct TabNames;

    void setupUi(QWidget* content);
    KxOrvPropertyTreeWidget* addTab(const TabNames& names, const QString& title, bool alphabetic);
    QStringList selectorEntries() const;
    void rebuildTrees();

    QComboBox* m_selector = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<KxOrvPropertyTreeWidget*, 2> m_trees = {};
    QPointer<KJsSelection> m_shownSelection;
    QMetaObject::Connection m_selectionGone;
};
