#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <span>

namespace texte
{

// Le texte sans ses blancs (espaces) de tête et de queue ; vide pour tout ce qui n'est pas du texte
// (nul, nombre, date).
QString NettoieTexte(const QVariant& valeur);
// Le texte sans ses espaces de tête et de queue ; tabulations et fins de ligne font partie du
// texte. NettoieTexte d'un texte, sans passer par un QVariant.
QString SansBlancs(const QString& texte);

// Découpe au séparateur ; un texte vide ne donne aucun morceau.
QStringList Decoupe(const QString& texte, const QString& separateur);

// Nombre au format « ##0.00 », toujours avec un point décimal (4.5 → "4.50", -0.3 → "-0.30").
QString FormatDecimal2(double valeur);

// Nombre lu à l'écran : les virgules décimales deviennent des points ; 0 si illisible.
double LisNombre(const QString& texte, bool* ok = nullptr);
// Un décalage de lieu en h.mn lu dans un fichier : fini et d'au plus un jour. Au-delà (1e30…),
// la valeur est illisible : elle ne doit atteindre aucun calcul d'heure.
bool DecalageLisible(double hmn);

// Décalage « h.mn » (4.54 = 4 h 54 mn, positif à l'est) : heures entières vers zéro et
// minutes arrondies à l'entier le plus proche, du même signe.
struct HeuresMinutes
{
    int heures = 0;
    int minutes = 0;
};
HeuresMinutes DecoupeHMn(double hmn);

// Ajoute à `texte` un nombre de 0 à 10^largeur - 1 complété de zéros à gauche (7, 2 → "07"),
// chiffre à chiffre : les dates et les heures des pages de calendrier s'écrivent ainsi à chaque
// jour, où QString::arg coûtait plus que tout le reste. Hors de ces bornes, écrit par QString::arg.
void AjouteChiffres(QString& texte, int n, int largeur);

// Le nombre écrit en chiffres ASCII seuls, de 1 à 9 chiffres ; rien pour un texte vide, trop
// long, ou qui contient autre chose (signe, blanc, chiffre d'une autre écriture).
std::optional<int> LisChiffres(QStringView texte);

// Typographie française d'un texte lu comme de la prose, comme un éditeur la compose :
// l'apostrophe entre deux lettres devient « ’ » ; une espace insécable (U+00A0) précède « : »,
// « % » et « » » et suit « « » ; une espace fine insécable (U+202F) précède « ; », « ! » et
// « ? ». Une espace ordinaire à ces places devient insécable ; une espace absente est ajoutée
// quand le signe ponctue la phrase (suivi d'un blanc ou de la fin). Une espace ordinaire
// sépare « ( » du mot ou du nombre qui le précède, sauf les marques de pluriel (« astre(s) »).
// Reste tel quel ce qui n'est pas de la prose : heures et rapports (« 11:09 », « 1:2 »),
// adresses (« http://… », « a@b », « page.php?x=1 »), nombres décimaux, mots de contrôle du
// texte riche (« \'e9 », « \par »), marques d'astres « %n% », noms de fichiers. Appliquée deux
// fois, elle ne change plus rien.
QString Typographie(const QString& texte);
// Les morceaux d'un même paragraphe (mises en forme différentes) lus comme un seul texte ; une
// espace ajoutée va au morceau du signe qu'elle accompagne. Rend faux quand rien ne change.
bool Typographie(std::span<QString> morceaux);
// Vrai quand le texte contient un signe que la typographie peut toucher : sinon, inutile de
// l'appeler (les textes d'un thème, presque tous des noms et des nombres, s'en passent).
bool DemandeTypographie(QStringView texte);

} // namespace texte
