#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct VueTheme;

namespace composition
{

// Le tableau des assistants d'un astre, prêt à être ajouté à une page : trois colonnes de 3500,
// 4000 et 1000 twips, un en-tête gris clair et un corps blanc. L'appelant l'ajoute à la page
// qu'il écrit (corps en 7 points) et signale pendant l'ajout que la troisième colonne est en gras.
struct TableauAssistants
{
    static constexpr const char* kFormat = "+3500|+^4000|+^1000;";
    static constexpr long kOmbreEntete = 0xC0C0C0;
    static constexpr long kOmbreCorps = 0xFFFFFF;

    QStringList entete;          // les trois cellules de l'en-tête
    QVector<QStringList> lignes; // un groupement en convergence par ligne, puis la ligne du total

    // Les textes que prend l'ajout d'un tableau : cellules séparées par « | », lignes finies par « ; ».
    QString texteEntete() const;
    QString texteCorps() const;
};

// Les groupements de la liste Assistants (séparés par « ; », astres %n% séparés par « , ») qui
// convergent sur le palais (1 à 12), son opposé ou ses trigones : colonnes gauche et droite de ces
// palais seulement, sans les astres primaires ni les barres.
TableauAssistants EditeTableauAssistants(const VueTheme& ctx, int NumPalais, const QString& Assistants,
                                         const QString& Libelle);

} // namespace composition
