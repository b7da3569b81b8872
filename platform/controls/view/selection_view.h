// The marks that a selection draws over its form.
#pragma once

#include "host/controls/control_view.h"

namespace controls {

class SelectionView : public IJsSelectionView
{
public:
    explicit SelectionView(const KJsSelection* selection);

    void paint(QPainter* painter) override;

private:
    const KJsSelection* m_selection;
};

} // namespace controls
