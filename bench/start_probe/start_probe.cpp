// A plugin that Qt loads into the unchanged workbench. It prints a line when the first paint of code has ended.
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGenericPlugin>

#include <cstdio>

class StartProbe : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "start_probe.json")

public:
    QObject* create(const QString& /*key*/, const QString& /*parameters*/) override
    {
        QCoreApplication::instance()->installEventFilter(this);
        return nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* edit =
            event->type() == QEvent::Paint ? qobject_cast<QAbstractScrollArea*>(watched->parent()) : nullptr;
        if (edit && edit->viewport() == watched && edit->inherits("KxOrvCodeEdit")) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &StartProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        std::puts("painted");
        std::fflush(stdout);
    }
};

#include "start_probe.moc"
