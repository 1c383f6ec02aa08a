#pragma once

#include "shared/Resultat.h"

#include <QString>
#include <functional>
#include <memory>

namespace personnes
{

inline const QString kBaseReference = QStringLiteral("Kelan.dlg");
inline const QString kBasePersonnes = QStringLiteral("Nebor.MDB");
inline const QString kListePays = QStringLiteral("NeborDec.mdb");

// Le fichier du dossier dont le nom s'écrit comme `nom` sans égard à la casse (« NEBOR.MDB »
// trouve « Nebor.MDB ») ; le chemin avec `nom` tel quel quand aucun ne correspond.
QString ResousFichier(const QString& dossier, const QString& nom);

// Dossier du programme : le dossier courant quand il contient la base de référence ; sinon le
// dossier de données de l'utilisateur, garni des données installées à la première ouverture
// (et la base de référence remplacée quand l'installée est plus récente). Se termine par « / ».
Resultat<QString> TrouveRepertoireAppli(const QString& dossierCourant, const QString& dossierUtilisateur,
                                        const QString& donneesInstallees);

// Un seul programme à la fois tient un dossier de données : le verrou est pris au démarrage et
// rendu à la fermeture. C'est un verrou du système sur le fichier « .kelan.verrou », que le
// système rend aussi quand le programme s'arrête net : rien n'est à écrire ni à attendre du
// disque pour le prendre, et aucun verrou ne reste derrière un programme disparu. Le fichier,
// vide, reste dans le dossier.
class VerrouDossier
{
public:
    // Place libre en dessous de laquelle le disque est dit plein : de quoi compacter une base et
    // écrire sa sauvegarde ne tiendrait pas.
    static constexpr qint64 kPlaceMinimale = 1024 * 1024;

    // `placeLibre` (octets libres du disque d'un dossier) remplace la mesure du système dans les essais.
    static Resultat<std::unique_ptr<VerrouDossier>>
    prends(const QString& repertoireAppli, const std::function<qint64(const QString&)>& placeLibre = {});

    ~VerrouDossier();
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

private:
    explicit VerrouDossier(int descripteur) : descripteur_(descripteur) {}
    int descripteur_;
};

} // namespace personnes
