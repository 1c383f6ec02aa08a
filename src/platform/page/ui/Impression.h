#pragma once

#include "platform/page/Document.h"

#include <functional>

class QPrinter;
class QWidget;

namespace page
{

class ControlePage;

// Imprime le document sur l'imprimante déjà choisie, une page par feuille.
void Imprime(const Document& document, QPrinter& imprimante);

// Montre la boîte d'impression puis imprime ; rend false quand l'utilisateur renonce.
bool ImprimeAvecDialogue(const Document& document, QWidget* parent);

// La demande d'impression de la page (son action d'impression) appelle `imprime` avec le document
// et `fenetre` pour parent. `imprime`, un membre de la fenêtre, part sur ImprimeAvecDialogue ; les
// essais le remplacent.
void BrancheImpression(ControlePage& page, QWidget& fenetre,
                       std::function<bool(const Document&, QWidget*)>& imprime);

} // namespace page
