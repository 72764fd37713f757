/*
 * Defines the program's single TopcjePit object declared in the header.
 */
#include "declarations/OpcjePit.h"

TopcjePit OpcjePit;
