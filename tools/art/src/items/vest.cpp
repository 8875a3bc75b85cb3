// Kevlar vest on its own.
#include "catalog.h"

QUORVANE_PLATE(vest, 261, sizing::span())
{
    k.vest({ 0, 0 }, 1.0);
}
