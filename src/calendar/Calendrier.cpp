#include "calendar/Calendrier.h"

#include "shared/Contexte.h"

namespace calendrier
{

Calendrier::Calendrier(const Contexte& ctx)
    : options(ctx.options), noms(ctx.noms), arbres(ctx.arbres), palais(ctx.palais.TabPalais),
      cache(ctx.calendrier.cache)
{
}

} // namespace calendrier
