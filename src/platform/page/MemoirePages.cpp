#include "platform/page/MemoirePages.h"

#include <cstdlib> // définit __GLIBC__ avec la bibliothèque C de GNU
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace page
{

void GardeLaMemoireDesPages()
{
#if defined(__GLIBC__)
    // Les blocs jusqu'à 32 Mo viennent du tas et non de projections rendues à leur libération (les
    // tampons de 16 Mo de l'écrivain PDF compris) ; le tas n'est rendu au système qu'au-delà de
    // 64 Mo libres, et seules les pages touchées restent en mémoire.
    constexpr int kMo = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * kMo);
    mallopt(M_TRIM_THRESHOLD, 64 * kMo);
#endif
}

} // namespace page
