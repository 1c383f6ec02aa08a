#pragma once

#include "platform/rtf/LecteurRtf.h"

#include <QString>

namespace rtf
{

// Écrit un document en texte riche que LisRtf relit à l'identique : une table des polices et une
// table des couleurs pour celles qui servent, un groupe par segment, \par entre les paragraphes.
// Les caractères hors ASCII passent par \'xx (Windows-1252) ou \u.
QString EcrisRtf(const Document& document);

// Une valeur saisie ou importée (nom, prénom, remarque, ville) prête à entrer telle quelle dans
// un texte riche : « \ », « { » et « } » y deviennent « \\ », « \{ » et « \} », et une fin de
// ligne un blanc. Sans cela un nom pourrait ouvrir un groupe ou glisser un mot de contrôle.
QString EchappeTexteRtf(const QString& texte);

} // namespace rtf
