/*
 * Returns one shared settings object, created on the first call.
 */
#include "framework/core/UstawieniaEdytora.h"

TustawieniaEdytora& UstawieniaEdytora()
{
    static TustawieniaEdytora ustawienia;
    return ustawienia;
}
