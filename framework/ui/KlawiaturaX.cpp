/*
 * Turns raw xcb key events into QKeyEvents, using the server's keymap read through xkbcommon-x11.
 * Klawisz reads the map into a Tmapa at the first key, builds a fresh xkb_state for each event
 * from the modifiers and group the event carries, and takes the keysym and UTF-8 text from it.
 * KlawiszQt and Modyfikatory then give the Qt key code and modifier flags. Sledz has to see every
 * event of the connection: a map change drops the Tmapa, so the next key reads the map again.
 * OknoKlawiszaX only gives the window a key event was reported to.
 */
#include "framework/ui/KlawiaturaX.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace {

const xcb_key_press_event_t* ZdarzenieKlawiszaX(const void* zdarzenie)
{
    const auto* z = static_cast<const xcb_generic_event_t*>(zdarzenie);
    // The high bit of response_type marks an event another client sent, and masking it lets such
    // keys count too. A release has the same layout as a press in xcb, so one cast serves both.
    const uint8_t typ = z->response_type & 0x7f;
    if (typ != XCB_KEY_PRESS && typ != XCB_KEY_RELEASE)
        return nullptr;
    return static_cast<const xcb_key_press_event_t*>(zdarzenie);
}

// Keys without text, as Qt names them.
constexpr std::pair<xkb_keysym_t, int> kKlawiszeBezTekstu[] = {
    {XKB_KEY_Return, Qt::Key_Return},      {XKB_KEY_KP_Enter, Qt::Key_Enter},
    {XKB_KEY_Tab, Qt::Key_Tab},            {XKB_KEY_ISO_Left_Tab, Qt::Key_Backtab},
    {XKB_KEY_Escape, Qt::Key_Escape},      {XKB_KEY_BackSpace, Qt::Key_Backspace},
    {XKB_KEY_Delete, Qt::Key_Delete},      {XKB_KEY_KP_Delete, Qt::Key_Delete},
    {XKB_KEY_Insert, Qt::Key_Insert},      {XKB_KEY_KP_Insert, Qt::Key_Insert},
    {XKB_KEY_Home, Qt::Key_Home},          {XKB_KEY_KP_Home, Qt::Key_Home},
    {XKB_KEY_End, Qt::Key_End},            {XKB_KEY_KP_End, Qt::Key_End},
    {XKB_KEY_Left, Qt::Key_Left},          {XKB_KEY_KP_Left, Qt::Key_Left},
    {XKB_KEY_Right, Qt::Key_Right},        {XKB_KEY_KP_Right, Qt::Key_Right},
    {XKB_KEY_Up, Qt::Key_Up},              {XKB_KEY_KP_Up, Qt::Key_Up},
    {XKB_KEY_Down, Qt::Key_Down},          {XKB_KEY_KP_Down, Qt::Key_Down},
    {XKB_KEY_Prior, Qt::Key_PageUp},       {XKB_KEY_KP_Prior, Qt::Key_PageUp},
    {XKB_KEY_Next, Qt::Key_PageDown},      {XKB_KEY_KP_Next, Qt::Key_PageDown},
    {XKB_KEY_KP_Begin, Qt::Key_Clear},     {XKB_KEY_Shift_L, Qt::Key_Shift},
    {XKB_KEY_Shift_R, Qt::Key_Shift},      {XKB_KEY_Control_L, Qt::Key_Control},
    {XKB_KEY_Control_R, Qt::Key_Control},  {XKB_KEY_Alt_L, Qt::Key_Alt},
    {XKB_KEY_Alt_R, Qt::Key_Alt},          {XKB_KEY_Meta_L, Qt::Key_Meta},
    {XKB_KEY_Meta_R, Qt::Key_Meta},        {XKB_KEY_Super_L, Qt::Key_Super_L},
    {XKB_KEY_Super_R, Qt::Key_Super_R},    {XKB_KEY_ISO_Level3_Shift, Qt::Key_AltGr},
    {XKB_KEY_Caps_Lock, Qt::Key_CapsLock}, {XKB_KEY_Num_Lock, Qt::Key_NumLock},
    {XKB_KEY_Scroll_Lock, Qt::Key_ScrollLock}, {XKB_KEY_Menu, Qt::Key_Menu},
    {XKB_KEY_Print, Qt::Key_Print},        {XKB_KEY_Pause, Qt::Key_Pause},
};

// The table is searched first. F1 to F35 run in order in both keysyms and Qt codes, so XKB_KEY_F5
// gives Key_F1 + 4, which is Key_F5. A keysym with no character gives 0 from xkb_keysym_to_utf32
// and fails the range test. Control characters and code points beyond 0xFFFF end as Key_unknown as
// well.
int KlawiszQt(xkb_keysym_t symbol)
{
    for (const auto& [s, k] : kKlawiszeBezTekstu)
        if (s == symbol)
            return k;
    if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F35)
        return Qt::Key_F1 + static_cast<int>(symbol - XKB_KEY_F1);
    // A key with a character is named by that character in capitals.
    const uint32_t znak = xkb_keysym_to_utf32(symbol);
    if (znak >= 0x20 && znak != 0x7f && (znak < 0x80 || znak >= 0xa0) && znak < 0x10000)
        return static_cast<int>(QChar::toUpper(znak));
    return Qt::Key_unknown;
}

// Core X state bits map as Mod1 to Alt, Mod4 to Meta and Mod5 to group switch. Any keysym in the
// keypad block from KP_Space to KP_Equal, such as KP_Enter or KP_1, also sets KeypadModifier.
Qt::KeyboardModifiers Modyfikatory(uint16_t stan, xkb_keysym_t symbol)
{
    Qt::KeyboardModifiers m;
    if (stan & XCB_MOD_MASK_SHIFT)
        m |= Qt::ShiftModifier;
    if (stan & XCB_MOD_MASK_CONTROL)
        m |= Qt::ControlModifier;
    if (stan & XCB_MOD_MASK_1)
        m |= Qt::AltModifier;
    if (stan & XCB_MOD_MASK_4)
        m |= Qt::MetaModifier;
    if (stan & XCB_MOD_MASK_5)
        m |= Qt::GroupSwitchModifier; // AltGr
    if (symbol >= XKB_KEY_KP_Space && symbol <= XKB_KEY_KP_Equal)
        m |= Qt::KeypadModifier;
    return m;
}

} // namespace

quint32 OknoKlawiszaX(const void* zdarzenie)
{
    const xcb_key_press_event_t* k = ZdarzenieKlawiszaX(zdarzenie);
    return k ? k->event : 0;
}

// Owns the context and keymap built for one keyboard map and releases both when Sledz or the
// destructor drops it.
struct TklawiaturaX::Tmapa {
    xkb_context* kontekst = nullptr;
    xkb_keymap* mapa = nullptr;
    // This stays 0 when the extension setup fails, and Sledz then reacts only to the core
    // MappingNotify.
    uint8_t zdarzeniaXkb = 0; // the first event code of the XKB extension
    ~Tmapa()
    {
        xkb_keymap_unref(mapa);
        xkb_context_unref(kontekst);
    }
};

TklawiaturaX::TklawiaturaX() = default;
TklawiaturaX::~TklawiaturaX() = default;

void TklawiaturaX::Sledz(const void* zdarzenie)
{
    if (!Fmapa)
        return;
    // The XKB extension's NewKeyboardNotify (0) and MapNotify (1), told by the
    // byte after the event code, and the core MappingNotify: another keyboard,
    // another layout, a key given another symbol. Qt reads its map anew then.
    const auto* z = static_cast<const uint8_t*>(zdarzenie);
    const uint8_t typ = z[0] & 0x7f;
    // The zdarzeniaXkb test keeps an unset code of 0 from matching event type 0.
    if (typ == XCB_MAPPING_NOTIFY || (Fmapa->zdarzeniaXkb && typ == Fmapa->zdarzeniaXkb && z[1] <= 1))
        Fmapa.reset();
}

std::unique_ptr<QKeyEvent> TklawiaturaX::Klawisz(const void* zdarzenie)
{
    const xcb_key_press_event_t* k = ZdarzenieKlawiszaX(zdarzenie);
    if (!k)
        return nullptr;
    // A Tmapa is kept even when no map could be read, so later keys return null without a new
    // attempt until Sledz drops it.
    if (!Fmapa) {
        Fmapa = std::make_unique<Tmapa>();
        // With no GUI application or no X11 platform the connection is null, and the map stays
        // null.
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* polaczenie = x11 ? x11->connection() : nullptr;
        if (polaczenie && xkb_x11_setup_xkb_extension(polaczenie, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                                      XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                                      nullptr, nullptr, &Fmapa->zdarzeniaXkb, nullptr)) {
            Fmapa->kontekst = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
            const int32_t urzadzenie = xkb_x11_get_core_keyboard_device_id(polaczenie);
            if (Fmapa->kontekst && urzadzenie >= 0)
                Fmapa->mapa = xkb_x11_keymap_new_from_device(Fmapa->kontekst, polaczenie, urzadzenie,
                                                             XKB_KEYMAP_COMPILE_NO_FLAGS);
        }
    }
    if (!Fmapa->mapa)
        return nullptr;

    // The modifiers and group the event carries, as Qt reads a key another
    // program sent: the keyboard's state now may already be another.
    static const char* const kModyfikatoryX[] = {XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS, XKB_MOD_NAME_CTRL, "Mod1",
                                                 "Mod2", "Mod3", "Mod4", "Mod5"};
    // Each of the 8 core state bits is looked up by name in the keymap. For example, state 0x5
    // (Shift and Control) sets the keymap's Shift and Control indexes. All of them are passed as
    // depressed, with nothing latched or locked.
    xkb_mod_mask_t wcisniete = 0;
    for (unsigned i = 0; i < 8; ++i)
        if (k->state & (1u << i)) {
            const xkb_mod_index_t m = xkb_keymap_mod_get_index(Fmapa->mapa, kModyfikatoryX[i]);
            if (m != XKB_MOD_INVALID)
                wcisniete |= xkb_mod_mask_t{1} << m;
        }
    xkb_state* stan = xkb_state_new(Fmapa->mapa);
    if (!stan)
        return nullptr;
    // Bits 13 and 14 of the core state hold the keyboard group.
    xkb_state_update_mask(stan, wcisniete, 0, 0, 0, 0, (k->state >> 13) & 3);
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(stan, k->detail);
    char bufor[64];
    // The returned count is the length the whole text needs, which can be more than fits. It is
    // clamped to the buffer less its terminating zero, and a negative or zero count gives empty
    // text.
    const int dlugosc = xkb_state_key_get_utf8(stan, k->detail, bufor, sizeof bufor);
    xkb_state_unref(stan);
    const QString tekst =
        QString::fromUtf8(bufor, std::clamp(dlugosc, 0, static_cast<int>(sizeof bufor) - 1));

    const QEvent::Type typ = (k->response_type & 0x7f) == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease;
    // The keycode, keysym and raw state become the event's native scan code, virtual key and
    // modifiers. The timestamp is the server's time of the key.
    auto e = std::make_unique<QKeyEvent>(typ, KlawiszQt(symbol), Modyfikatory(k->state, symbol), k->detail, symbol,
                                         k->state, tekst);
    e->setTimestamp(k->time);
    return e;
}
