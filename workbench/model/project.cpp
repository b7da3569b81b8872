#include "model/project.h"

#include "host/document/text_cursor.h"
#include "language/identifiers.h"
#include "model/code_module.h"
#include "model/form_module.h"
#include "model/ide.h"
#include "model/script_runner.h"
#include "model/text_file.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

int nextProjectId()
{
    static int lastId = 0;
    return ++lastId;
}

template <class Kind>
QVector<Kind*> modulesOfKind(const QVector<Module*>& modules)
{
    QVector<Kind*> result;
    for (Module* module : modules) {
        if (auto* ofKind = dynamic_cast<Kind*>(module))
            result.append(ofKind);
    }
    return result;
}

} // namespace

Project::Modules::Modules(Project& project)
    : m_project(project)
{
}

IKJSModuleBase* Project::Modules::item(int index)
{
    Module* module = m_owned.item(index);
    return module ? module->face() : nullptr;
}

IKJSModuleBase* Project::Modules::find(int id)
{
    Module* module = m_byId.value(id);
    return module ? module->face() : nullptr;
}

Module* Project::Modules::append(std::unique_ptr<Module> module)
{
    Module* added = m_owned.append(std::move(module));
    m_byId.insert(added->face()->id(), added);
    return added;
}

std::unique_ptr<Module> Project::Modules::take(Module* module)
{
    m_byId.remove(module->face()->id());
    return m_owned.take(module);
}

IKJSModuleBase* Project::Modules::add(ModuleKind kind, int)
{
    const QString stem = kind == ModuleKind::Form ? QStringLiteral("UserForm") : QStringLiteral("Module");
    return m_project.addModule({firstFreeName(stem), kind, {}});
}

QString Project::Modules::firstFreeName(const QString& stem) const
{
    // The names are gathered once: a project of n modules would otherwise be walked for each of up to n + 1 numbers.
    QSet<QString> taken;
    for (const Module* module : objects())
        taken.insert(moduleNameKey(module->moduleName()));
    int number = 1;
    while (taken.contains(moduleNameKey(stem + QString::number(number))))
        ++number;
    return stem + QString::number(number);
}

IKJSFunction* Project::Functions::find(const WChar* name)
{
    const QString wanted = fromWide(name);
    for (IKJSFunction* function : qAsConst(items)) {
        if (fromWide(function->name()) == wanted)
            return function;
    }
    return nullptr;
}

Project::Project(Ide& ide, IKDocument* document, ProjectData data)
    : m_ide(ide)
    , m_document(document)
    , m_id(nextProjectId())
    , m_name(data.name)
    , m_codeModel([this] { return analyses(); }, [this] { return formSymbols(); })
{
    m_protection.name = data.name;
    m_protection.description = data.description;
    m_protection.lock = data.lock;
    m_protection.digest = data.digest;
    for (const ModuleData& module : qAsConst(data.modules))
        createModule(module);
}

HRESULT Project::setName(const WChar* name)
{
    const QString text = fromWide(name).trimmed();
    if (!isLegalProjectName(text)) {
        m_ide.notify(HostNotify::IllegalObjectName);
        return E_FAIL;
    }
    if (text != m_name) {
        m_name = m_protection.name = text;
        setModified(true);
        m_ide.notify(HostNotify::RefreshProjectTitles, this);
    }
    return S_OK;
}

IKJSModuleBase* Project::activeModule()
{
    return m_activeModule ? m_activeModule->face() : nullptr;
}

HRESULT Project::activate()
{
    if (isClosing())
        return E_FAIL;
    m_ide.setCurrentProject(this);
    return S_OK;
}

HRESULT Project::compile()
{
    return m_ide.runner().compile(*this) ? S_OK : E_FAIL;
}

int Project::executionState()
{
    return m_ide.runner().canStart() ? 0 : -1;
}

IKJSFunctionList* Project::functions()
{
    m_functions.items.clear();
    for (CodeModule* module : codeModules())
        m_functions.items += module->functions();
    return &m_functions;
}

HRESULT Project::setModified(bool modified)
{
    const bool changed = std::exchange(m_modified, modified) != modified;
    if (!modified) {
        for (CodeModule* module : codeModules())
            module->hostDocument().setModified(false);
    }
    if (changed)
        emit m_ide.documentsChanged();
    return S_OK;
}

bool Project::isModified() const
{
    const QVector<CodeModule*> modules = codeModules();
    return m_modified || std::any_of(modules.begin(), modules.end(), [](CodeModule* module) {
               return module->hostDocument().isModified();
           });
}

HRESULT Project::runStatement(const WChar* text, const WChar*)
{
    return m_ide.runner().runStatement(*this, fromWide(text)) ? S_OK : E_FAIL;
}

HRESULT Project::createFunction(const WChar* name, int)
{
    if (!isOpenToEditor(this) || !js::isValidIdentifier(fromWide(name)))
        return E_FAIL;
    if (IKJSFunction* existing = functions()->find(name))
        return existing->show();

    IKJSModuleCode* module = asCodeModule(moduleForProcedure(fromWide(name)));
    if (!module)
        module = asCodeModule(m_modules.add(ModuleKind::Code, 0));
    static_cast<CodeModule*>(module)->appendFunction(fromWide(name));
    return S_OK;
}

void Project::onFormWindowClosing()
{
    // The property editor may still show the form's controls.
    m_ide.notify(HostNotify::ModuleSelectionChanged);
}

FileResult Project::importModule(const QString& path, QString* name)
{
    const TextFile file = readTextFile(path);
    if (file.result != FileResult::Ok)
        return file.result;

    const QFileInfo info(path);
    const bool isForm = info.suffix().compare(QLatin1String("uf"), Qt::CaseInsensitive) == 0;
    const std::unique_ptr<KJsForm> form = isForm ? KJsForm::fromXml(file.text) : nullptr;
    if (isForm && !form)
        return FileResult::BadContent;

    *name = isForm ? form->name() : info.completeBaseName();
    if (!isLegalModuleName(*name)) {
        m_ide.notify(HostNotify::IllegalObjectName);
        return FileResult::IllegalName;
    }
    if (!acceptsModuleName(*name, nullptr))
        return isForm ? FileResult::FormNameInUse : FileResult::NameInUse;

    addModule({*name, isForm ? ModuleKind::Form : ModuleKind::Code, file.text});
    return FileResult::Ok;
}

FileResult Project::exportModule(const QString& path, IKJSModuleBase* module, QString* reason)
{
    const bool written = isOpenToEditor(this) && writeFile(path, Module::of(module)->text().toUtf8(), reason);
    return written ? FileResult::Ok : FileResult::OpenFailed;
}

FileResult Project::insertFile(const QString& path, IKJSModuleBase* module, QString* name)
{
    *name = QFileInfo(path).completeBaseName();
    const TextFile file = readTextFile(path);
    if (file.result != FileResult::Ok)
        return file.result;
    if (!asCodeModule(module))
        return FileResult::BadContent;

    static_cast<CodeModule*>(module)->insertAtCaret(file.text);
    return FileResult::Ok;
}

HRESULT Project::setRunMode(bool run)
{
    m_runMode = run;
    m_ide.requestCommandUpdate();
    return S_OK;
}

ProjectData Project::toData() const
{
    ProjectData data{m_name, m_protection.description, m_protection.lock, m_protection.digest, {}};
    for (Module* module : m_modules.objects())
        data.modules.append({module->moduleName(), module->face()->kind(), module->text()});
    return data;
}

void Project::setMacrosEnabled(bool enabled)
{
    if (std::exchange(m_macrosEnabled, enabled) == enabled)
        return;
    if (enabled)
        resume();
    else
        suspend();
    emit m_ide.documentsChanged();
    m_ide.notify(HostNotify::ProjectMacrosToggled, this, int(enabled));
}

void Project::suspend()
{
    emit m_ide.macrosSwitchedOff(this);
    for (IKJSModuleBase* module : itemsOf(&m_modules)) {
        if (module->window()->isVisible())
            m_suspendedModules.append(module->id());
    }
}

// The editor opens the windows that it finds recorded as visible.
void Project::resume()
{
    for (const int id : std::exchange(m_suspendedModules, {})) {
        if (IKJSModuleBase* module = m_modules.find(id))
            module->window()->putVisible(true);
    }
}

void Project::show()
{
    activate();
    if (IKJSModuleBase* module = preferredModule())
        module->window()->setVisible(true);
}

void Project::close()
{
    // The editor then lets the modules' rows go with the project's, in one step rather than one by one.
    m_closing = true;
    // All windows first, so that closing one does not bring up another of this project.
    for (Module* module : m_modules.objects())
        module->markClosing();
    for (Module* module : m_modules.objects())
        removeModule(module);
    announceClosing();
}

QVector<CodeModule*> Project::codeModules() const
{
    return modulesOfKind<CodeModule>(m_modules.objects());
}

QVector<FormModule*> Project::formModules() const
{
    return modulesOfKind<FormModule>(m_modules.objects());
}

IKJSModuleBase* Project::preferredModule() const
{
    if (m_lastCodeModule)
        return m_lastCodeModule->face();
    if (CodeModule* first = codeModules().value(0))
        return first;
    return formModules().value(0);
}

const FormModule* Project::formOfProcedure(const QString& name) const
{
    // Of forms named "A" and "A_B", "A_B_Click" belongs to the second.
    const FormModule* owner = nullptr;
    for (const FormModule* form : formModules()) {
        if (name.startsWith(form->moduleName() + u'_')
            && (!owner || form->moduleName().size() > owner->moduleName().size()))
            owner = form;
    }
    return owner;
}

IKJSModuleBase* Project::moduleForProcedure(const QString& name) const
{
    const FormModule* form = formOfProcedure(name);
    if (!form)
        return preferredModule();

    const auto isTheForms = [this, form](const QString& function) { return formOfProcedure(function) == form; };
    for (CodeModule* module : codeModules()) {
        const QStringList functions = module->analysis().functionNames();
        if (std::any_of(functions.begin(), functions.end(), isTheForms))
            return module;
    }
    return preferredModule();
}

Module* Project::createModule(const ModuleData& data)
{
    if (data.kind == ModuleKind::Form)
        return m_modules.append(std::make_unique<FormModule>(*this, ++m_lastModuleId, data));
    return m_modules.append(std::make_unique<CodeModule>(*this, ++m_lastModuleId, data));
}

IKJSModuleBase* Project::addModule(const ModuleData& data)
{
    IKJSModuleBase* module = createModule(data)->face();
    setModified(true);
    m_ide.notify(HostNotify::ModuleAdded, module);
    module->window()->setVisible(true);
    if (IKJSModuleForm* form = asFormModule(module))
        form->openFollowUp();
    return module;
}

void Project::removeModule(Module* module)
{
    module->markClosing();
    emit m_ide.moduleAboutToClose(module);
    for (Module** remembered : {&m_activeModule, &m_lastCodeModule}) {
        if (*remembered == module)
            *remembered = nullptr;
    }
    module->close();
    m_ide.retire(m_modules.take(module));
    m_ide.requestCommandUpdate();
}

void Project::setActiveModule(Module* module)
{
    m_activeModule = module;
    if (module->face()->kind() == ModuleKind::Code)
        m_lastCodeModule = module;
    activate();
}

bool Project::acceptsModuleName(const QString& name, const Module* module) const
{
    const QVector<Module*> others = m_modules.objects();
    return isLegalModuleName(name) && std::none_of(others.begin(), others.end(), [&](const Module* other) {
               return other != module && isSameModuleName(other->moduleName(), name);
           });
}

QVector<const js::ModuleAnalysis*> Project::analyses()
{
    QVector<const js::ModuleAnalysis*> result;
    if (isOpenToEditor(this)) {
        for (const CodeModule* module : codeModules())
            result.append(&module->analysis());
    }
    return result;
}

std::vector<js::Symbol> Project::formSymbols()
{
    std::vector<js::Symbol> result;
    if (isOpenToEditor(this)) {
        for (const FormModule* module : formModules())
            result.push_back(module->symbol());
    }
    return result;
}
