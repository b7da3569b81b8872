#include "dialogs/options/key_capture.h"

#include "framework/settings/shortcut_manager.h"

#include <QKeySequence>

#include <algorithm>
#include <string_view>

namespace {

constexpr int noKey = 0;

/// The key of a United States keyboard that carries a shifted symbol. Qt's codes for these keys are their characters.
int unshiftedKey(int key)
{
    constexpr std::u32string_view shifted = UR"(!@#$%^&*()_+{}|:"<>?~)";
    constexpr std::u32string_view plain = UR"(1234567890-=[]\;',./`)";
    const size_t index = shifted.find(static_cast<char32_t>(key));
    return index != shifted.npos ? static_cast<int>(plain[index]) : key;
}

bool isModifierKey(int key)
{
    constexpr int keys[] = {Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,     Qt::Key_AltGr,  Qt::Key_Meta,
                            Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R};
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

bool worksWithoutModifier(int key, bool keypad)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return true;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return true;
    return keypad && (key == Qt::Key_Asterisk || key == Qt::Key_Plus || key == Qt::Key_Minus || key == Qt::Key_Slash);
}

/// With Control held, keyboards report Scroll Lock under the names of Break and Pause.
int resolvedBreakKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    if (key == Qt::Key_Cancel && control)
        return Qt::Key_ScrollLock;
    if (key == Qt::Key_Pause)
        return control && modifiers & (Qt::ShiftModifier | Qt::AltModifier) ? Qt::Key_ScrollLock : noKey;
    return key;
}

QString prefixText(Qt::KeyboardModifiers modifiers)
{
    QString prefix;
    if (modifiers & Qt::ShiftModifier)
        prefix += QLatin1String("Shift+");
    if (modifiers & Qt::ControlModifier)
        prefix += QLatin1String("Ctrl+");
    if (modifiers & Qt::AltModifier)
        prefix += QLatin1String("Alt+");
    return prefix;
}

} // namespace

QString capturedKeyText(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (!keypad)
        key = unshiftedKey(key);
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)) && !worksWithoutModifier(key, keypad))
        modifiers = (modifiers & ~Qt::ShiftModifier) | Qt::AltModifier;
    key = resolvedBreakKey(key, modifiers);

    if (isModifierKey(key))
        return prefixText(modifiers);
    const QString keyText = QKeySequence(key).toString(QKeySequence::PortableText);
    return keyText.isEmpty() ? KxOrvShortcut::noKeyText : prefixText(modifiers) + keyText;
}
