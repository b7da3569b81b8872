/*
 * The constructor enters the modal state only if an application exists and isn't modal yet, and
 * m_entered tells the destructor whether leaving is its task.
 */
#include "framework/modal_scope.h"

#include "host/shell/application.h"

KxOrvModalScope::KxOrvModalScope()
{
    KxApplication* application = KxApplication::instance();
    m_entered = application && !application->isModal();
    if (m_entered)
        application->enterModal();
}

KxOrvModalScope::~KxOrvModalScope()
{
    if (m_entered)
        KxApplication::instance()->leaveModal(false);
}
