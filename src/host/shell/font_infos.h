// The installed font families, as KxApplication::getFontInfos() lists them.
#pragma once

#include "host/export.h"

#include <QString>

#include <utility>
#include <vector>

class KFontInfo
{
public:
    explicit KFontInfo(QString family)
        : m_family(std::move(family))
    {
    }

    QString GetFontName() const { return m_family; }

private:
    QString m_family;
};

class LUMSHELL_API KFontInfos
{
public:
    KFontInfos();

    int GetItemCount() const;
    // Null for an index outside the list.
    const KFontInfo* GetItem(int index) const;
    // Ignores case; -1 when no such family is installed.
    int GetIndexByName(const QString& family) const;

private:
    std::vector<KFontInfo> m_fonts;
};
