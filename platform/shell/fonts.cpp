#include "shell/fonts.h"

#include "host/shell/font_infos.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

namespace lumshell {
namespace {

// The editor's dialogs have fixed sizes, made for this size in a narrow face.
constexpr int interfacePointSize = 9;

// The named family if it is installed; otherwise the first installed stand-in, or the system's choice, takes its place.
QString provideFamily(const QString& named, const QStringList& standIns, QFontDatabase::SystemFont lastResort)
{
    const QFontDatabase database;
    if (database.hasFamily(named))
        return named;
    const auto found = std::find_if(standIns.begin(), standIns.end(),
                                    [&](const QString& family) { return database.hasFamily(family); });
    const QString family = found != standIns.end() ? *found : QFontInfo(QFontDatabase::systemFont(lastResort)).family();
    QFont::insertSubstitution(named, family);
    return family;
}

} // namespace

void installFonts()
{
    provideFamily(QStringLiteral("Consolas"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")},
                  QFontDatabase::FixedFont);
    const QString family =
        provideFamily(QStringLiteral("Microsoft YaHei"),
                      {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans")},
                      QFontDatabase::GeneralFont);
    QApplication::setFont(QFont(family, interfacePointSize));
}

} // namespace lumshell

KFontInfos::KFontInfos()
{
    const QFontDatabase database;
    const QStringList families = database.families();
    for (const QString& family : families) {
        if (!database.isPrivateFamily(family))
            m_fonts.emplace_back(family);
    }
}

int KFontInfos::GetItemCount() const
{
    return static_cast<int>(m_fonts.size());
}

const KFontInfo* KFontInfos::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? &m_fonts[index] : nullptr;
}

int KFontInfos::GetIndexByName(const QString& family) const
{
    const auto found = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const KFontInfo& font) {
        return font.GetFontName().compare(family, Qt::CaseInsensitive) == 0;
    });
    return found == m_fonts.end() ? -1 : static_cast<int>(found - m_fonts.begin());
}
