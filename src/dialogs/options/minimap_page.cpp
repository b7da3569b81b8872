#include "dialogs/options/minimap_page.h"

#include "dialogs/dialog_helpers.h"
#include "editor/code_editor.h"
#include "framework/commands/command_manager.h"
#include "framework/settings/minimap_manager.h"
#include "framework/translation.h"
#include "mainwindow/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int minimumColumns = 50;
constexpr int maximumColumns = 150;
constexpr int columnStep = 10;
constexpr int maximumScale = 3;

/// May lie outside the combo, which then shows no item.
int columnsIndex(int columns)
{
    return columns / columnStep - minimumColumns / columnStep;
}

} // namespace

KxOrvMinimapWidget::KxOrvMinimapWidget(QWidget* parent)
    : KxOrvOptionPage(parent)
    , m_settings(mainWindow()->cmdMgr()->minimapMgr())
    , m_enabledBox(createNamed<QCheckBox>("EnabledCkBox", this))
    , m_columnsCombo(createCombo("ColumnNumCombo", this))
    , m_scaleCombo(createCombo("ScaleCombo", this))
    , m_modeCombo(createCombo("ModeCombo", this))
{
    m_enabledBox->setText(QStringLiteral(" "));
    fillCombos();
    createLayout();

    m_enabledBox->setChecked(m_settings->isEnabled());
    m_columnsCombo->setCurrentIndex(columnsIndex(m_settings->maxColumns()));
    m_scaleCombo->setCurrentIndex(m_scaleCombo->findData(m_settings->scale()));
    m_modeCombo->setCurrentIndex(m_modeCombo->findData(m_settings->mode()));
}

void KxOrvMinimapWidget::fillCombos()
{
    for (int columns = minimumColumns; columns <= maximumColumns; columns += columnStep)
        m_columnsCombo->addItem(QString::number(columns));
    for (int scale = 1; scale <= maximumScale; ++scale)
        m_scaleCombo->addItem(QString::number(scale), scale);
    m_modeCombo->addItem(orvTr("Proportional", "TxORV_MINIMAP_MODE_PROPORTIONAL"), KxOrvMinimapMgr::proportionalMode);
    m_modeCombo->addItem(orvTr("Fit", "TxORV_MINIMAP_MODE_FIT"), KxOrvMinimapMgr::fitMode);
}

void KxOrvMinimapWidget::createLayout()
{
    const std::pair<KOrvText, QWidget*> rows[] = {
        {{"Enabled", "TxORV_MINIMAP_ENABLED"}, m_enabledBox},
        {{"Max Columns", "TxORV_MINIMAP_MAX_COLUMNS"}, m_columnsCombo},
        {{"Scale", "TxORV_MINIMAP_SCALE"}, m_scaleCombo},
        {{"Mode", "TxORV_MINIMAP_MODE"}, m_modeCombo},
    };
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    int row = 0;
    for (const auto& [text, control] : rows) {
        grid->addWidget(createBuddyLabel(text.translated(), control), row, 0);
        grid->addWidget(control, row++, 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

bool KxOrvMinimapWidget::isAppearanceChanged() const
{
    return m_columnsCombo->currentIndex() != columnsIndex(m_settings->maxColumns())
           || m_scaleCombo->currentData().toInt() != m_settings->scale()
           || m_modeCombo->currentData().toString() != m_settings->mode();
}

bool KxOrvMinimapWidget::isChanged() const
{
    return isAppearanceChanged() || m_enabledBox->isChecked() != m_settings->isEnabled();
}

void KxOrvMinimapWidget::save()
{
    const bool appearanceChanged = isAppearanceChanged();
    if (appearanceChanged) {
        m_settings->setScale(std::max(1, m_scaleCombo->currentData().toInt()));
        m_settings->setMaxColumns(minimumColumns + m_columnsCombo->currentIndex() * columnStep);
        m_settings->setMode(m_modeCombo->currentData().toString());
    }

    const bool enabled = m_enabledBox->isChecked();
    const bool switched = enabled != m_settings->isEnabled();
    m_settings->setEnabled(enabled);
    for (KxOrvCodeEditor* editor : mainWindow()->codeEditors()) {
        if (switched)
            editor->showMinimap(enabled);
        else if (appearanceChanged)
            editor->updateMinimapSettings();
    }
}

bool KxOrvMinimapWidget::isRaised() const
{
    return m_settings->isRaised();
}

void KxOrvMinimapWidget::setRaised(bool raised)
{
    m_settings->setRaised(raised);
}
