// The two tabs of the project property dialog. Each checks its input and copies it into a protection record.
#pragma once

#include <QWidget>

class IKJSProject;
class QCheckBox;
class QGroupBox;
class QLineEdit;
struct ProjectProtection;

QString projectPropertyTitle();
QString changePasswordTitle();

/// The project's name and description.
class KxOrvPPCommWidget : public QWidget
{
    Q_OBJECT

public:
    KxOrvPPCommWidget(IKJSProject* project, QWidget* parent);

    /// Answers false after telling the user what is wrong.
    bool validate(ProjectProtection& record);

signals:
    void inputRefused();

private:
    QLineEdit* m_nameEdit;
    QLineEdit* m_descriptionEdit;
};

/// The view lock and its password.
class KxOrvPPProtWidget : public QWidget
{
    Q_OBJECT

public:
    KxOrvPPProtWidget(const ProjectProtection& protection, QWidget* parent);

    /// Answers false after telling the user what is wrong.
    bool validate(ProjectProtection& record);

signals:
    void inputRefused();

private:
    QGroupBox* createLockGroup();
    QGroupBox* createPasswordGroup();
    void refuse(const QString& reason);

    QCheckBox* m_lockBox;
    QLineEdit* m_passwordEdit;
    QLineEdit* m_confirmEdit;
};
