/*
 * Each function follows the chain from the ide pointer to one host object and turns its name into
 * display text, stopping with an empty string at the first null link.
 */
#include "framework/menus/host_names.h"

#include "framework/translation.h"
#include "host/ide.h"
#include "host/project.h"

namespace {

IKJSProject* currentProject(IKQAVEL* ide)
{
    return ide ? ide->currentProject() : nullptr;
}

} // namespace

QString hostAppLabel(IKQAVEL* ide)
{
    IKApplication* application = applicationOf(ide);
    if (!application)
        return {};

    switch (application->applicationId()) {
    case ApplicationId::Zid:
        return orvTr("Zid", "TxORV_FILE_ZID");
    case ApplicationId::Nu:
        return orvTr("Nu", "TxORV_FILE_NU");
    case ApplicationId::Rox:
        return orvTr("Rox", "TxORV_FILE_ROX");
    }
    // Reached only by an application id outside the three cases, which then has no label.
    return {};
}

QString currentDocumentName(IKQAVEL* ide)
{
    IKJSProject* project = currentProject(ide);
    return project ? documentName(project->hostDocument()) : QString();
}

QString currentProjectName(IKQAVEL* ide)
{
    IKJSProject* project = currentProject(ide);
    return project ? fromWide(project->projectName()) : QString();
}

QString activeModuleName(IKQAVEL* ide)
{
    IKJSProject* project = currentProject(ide);
    IKJSModuleBase* module = project ? project->activeModule() : nullptr;
    // A project named "Book1" with an active module "Sheet1" gives "Book1-Sheet1".
    return module ? fromWide(project->projectName()) + '-' + fromWide(module->name()) : QString();
}
