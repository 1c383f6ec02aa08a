#pragma once

#include "platform/dialogs/Dialogues.h"
#include "platform/page/ControlePage.h"
#include "shared/Resultat.h"

#include <QString>
#include <QUrl>
#include <functional>

// Les documents que le bureau ouvre pour nous, et les copies PDF gardées pour chaque personne.
namespace dessin
{

// Ouvre un document (chemin) ou une page web (adresse « http… ») avec le programme que le bureau
// lui associe ; dit en français pourquoi cela échoue. TypeDoc nomme le programme attendu
// (« Lecteur de documents PDF », « Navigateur Internet »). `ouvreUrl` est l'ouverture du bureau, remplacée
// dans les essais. Un PDF que le bureau ne sait pas ouvrir (aucun lecteur) va à `ouvrePdf`, le
// lecteur de Kelan, quand il est donné.
void StartDoc(plateforme::Dialogues& dialogues, const QString& DocName, const QString& TypeDoc,
              const std::function<bool(const QUrl&)>& ouvreUrl = {},
              const std::function<bool(const QString&)>& ouvrePdf = {});

// Vrai quand le bureau a un programme pour les PDF (xdg-open, et un lecteur associé au type).
bool BureauLitLesPdf();

// Nom de dossier sûr tiré du nom d'une personne : séparateurs, caractères de contrôle et
// caractères réservés deviennent « _ », blancs de tête et de queue ôtés ; un nom trop long pour
// un nom de fichier est raccourci, suivi d'une empreinte du nom entier.
// Erreur pour un nom vide, « . » ou « .. ».
Resultat<QString> NomDossierPersonne(const QString& nom);

// Écrit le document de la page en PDF sous RepertoireAppli « Dossiers/<dossier>/<fichier> »,
// en créant les dossiers qui manquent, et rend le chemin écrit. Un échec est noté au journal et
// rendu, jamais fatal : l'appelant continue.
Resultat<QString> SauvePdfDossier(const page::ControlePage& planche, const QString& RepertoireAppli,
                                  const QString& dossier, const QString& fichier);

} // namespace dessin
