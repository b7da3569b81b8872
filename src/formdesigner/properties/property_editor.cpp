/*
 * A dock that shows the properties of a selection in two trees, one alphabetic and one by
 * category, with a selector for the control to show. refreshControlList takes a selection, refills
 * the selector and rebuilds the trees. A change of the selector or the tab rebuilds them too,
 * while an edited value comes back through sigUpdateTree and refreshes the rows in place. The
 * trees get the selector's index, so its entries must keep the order that selectorEntries gives
 * them.
 */
#include "formdesigner/properties/property_editor.h"

#include "formdesigner/properties/property_tree_widget.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"
#include "host/controls/selection.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QListView>
#include <QTabWidget>

// The object names for one tab; setupUi fills them by position, so the order of the fields
// matters.
struct KxOrvPropertyEditor::TabNames
{
    const char* page;
    const char* outerLayout;
    const char* innerLayout;
    const char* tree;
};

namespace {

// Returns the object with its own type, so that it can be made, named and used in one expression.
template <class Object>
Object* named(Object* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace

KxOrvPropertyEditor::KxOrvPropertyEditor(QWidget* parent)
    : KxOrvDockWidget(parent)
{
    setObjectName(QStringLiteral("KxOrvPropertyEditor"));
    setWidget(new QWidget(this));
    setupUi(widget());
    resize(dp(400), dp(800));
    move(dp(200), dp(200));
    setWindowTitle(orvTr("PropertyEditorTitle", "TxORV_PROPERTYEDITOR_TITLE"));

    for (KxOrvPropertyTreeWidget* tree : m_trees)
        connect(tree, &KxOrvPropertyTreeWidget::sigUpdateTree, this, &KxOrvPropertyEditor::onUpdateTree);
    connect(m_selector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KxOrvPropertyEditor::currentIndexChangedHandler);
    connect(m_tabs, &QTabWidget::currentChanged, this, &KxOrvPropertyEditor::tabChanged);
}

KxOrvPropertyEditor::~KxOrvPropertyEditor()
{
    // The children outlive this body and signal while they are taken apart.
    m_selector->disconnect(this);
    // Otherwise a tab going away could call tabChanged, and rebuildTrees would use members that no
    // longer exist.
    m_tabs->disconnect(this);
}

void KxOrvPropertyEditor::setupUi(QWidget* content)
{
    m_selector = named(new QComboBox(content), "cbSelected");
    m_selector->setView(new QListView);
    m_selector->setFixedHeight(dp(24));
    m_selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A long name must not widen the dock.
    m_selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setHighlightedTextColor(m_selector);

    m_tabs = named(new QTabWidget(content), "tabWidget");
    m_trees = {addTab({"tabAlpha", "horizontalLayout", "hLayoutAlphaOrder", "alphaOrderTreeWidget"},
                      orvTr("OrderAlpha", "TxORV_ORDER_ALPHA"), true),
               addTab({"tabCategory", "hLayoutTabCategory", "hLayoutCategoryOrder", "categoryOrderTreeWidget"},
                      orvTr("OrderCategory", "TxORV_ORDER_CATEGORY"), false)};

    auto* layout = named(new QVBoxLayout, "verticalLayout");
    layout->addWidget(m_selector);
    layout->addWidget(m_tabs);
    named(new QVBoxLayout(content), "verticalLayoutMain")->addLayout(layout);
}

KxOrvPropertyTreeWidget* KxOrvPropertyEditor::addTab(const TabNames& names, const QString& title, bool alphabetic)
{
    auto* page = named(new QWidget, names.page);
    auto* tree = named(new KxOrvPropertyTreeWidget(page, alphabetic), names.tree);
    auto* inner = named(new QHBoxLayout, names.innerLayout);
    inner->addWidget(tree);
    auto* outer = named(new QHBoxLayout(page), names.outerLayout);
    outer->setContentsMargins({});
    outer->addLayout(inner);
    m_tabs->addTab(page, title);
    return tree;
}

KJsSelection* KxOrvPropertyEditor::shownSelection() const
{
    return m_shownSelection;
}

void KxOrvPropertyEditor::setEditorsDisabled(bool disabled)
{
    m_selector->setDisabled(disabled);
    m_tabs->setDisabled(disabled);
}

void KxOrvPropertyEditor::refreshControlList(KJsSelection* selection)
{
    // First, as a pending edit may rename a control, or the form, whose host then calls this function.
    for (KxOrvPropertyTreeWidget* tree : m_trees)
        tree->applyPendingRows();

    // Dropped before the new selection is taken, as the end of an earlier selection must not clear
    // the one now shown.
    disconnect(m_selectionGone);
    m_shownSelection = selection;
    // When the selection is destroyed, the editor empties itself, so m_shownSelection is not left
    // pointing to it.
    if (selection)
        m_selectionGone = connect(selection, &QObject::destroyed, this, [this] { refreshControlList(nullptr); });

    // Clearing, filling and choosing could otherwise run currentIndexChangedHandler and rebuild
    // the trees several times; the call below does it once.
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    m_selector->addItems(selectorEntries());
    // The last entry is the control itself, so it is the one shown at first. With three children
    // there are four entries and the index is 3; with no entries it is -1.
    m_selector->setCurrentIndex(m_selector->count() - 1);
    rebuildTrees();
}

QStringList KxOrvPropertyEditor::selectorEntries() const
{
    // An empty or multiple selection leaves the selector without entries.
    if (!m_shownSelection || m_shownSelection->currentSelected().size() != 1)
        return {};
    const KJsControlData* control = m_shownSelection->activeControl();
    // Inside an entered MultiPage, the current page takes its place, so the page's children are
    // listed. Without a current page the list is empty.
    if (control->type() == ctMultiPage && control->editState() == editEntered)
        control = static_cast<const KJsMultiPageData*>(control)->getCurrentPageData();
    if (!control)
        return {};

    QStringList names;
    for (int i = 0; i < control->childCount(); ++i)
        names.append(control->child(i)->name());
    return names << control->name();
}

void KxOrvPropertyEditor::rebuildTrees()
{
    for (KxOrvPropertyTreeWidget* tree : m_trees)
        tree->showSelection(m_shownSelection, m_selector->currentIndex());
}

void KxOrvPropertyEditor::currentIndexChangedHandler(int index)
{
    // An index of -1 means that the selector has no current entry.
    if (index >= 0)
        rebuildTrees();
}

void KxOrvPropertyEditor::tabChanged(int)
{
    rebuildTrees();
}

void KxOrvPropertyEditor::onUpdateTree()
{
    // A value changes no control's set of properties. Keeping the rows keeps the editor that the user has gone on to,
    // and the control that was chosen in the selector.
    const QStringList names = selectorEntries();
    // With an equal count the names are rewritten in place; setItemText leaves the current index
    // alone, so the trees are not rebuilt. With another count the selector stays as it is.
    if (names.size() == m_selector->count()) {
        for (int i = 0; i < names.size(); ++i)
            m_selector->setItemText(i, names[i]);
    }
    for (KxOrvPropertyTreeWidget* tree : m_trees)
        tree->refreshRows();
}
