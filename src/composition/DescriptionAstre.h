#pragma once

#include <QString>

struct Contexte;

namespace composition
{

// La description d'un astre lue dans un palais du thème. La fiche d'un astre dit ce qu'il devient
// avec tel ou tel compagnon (« avec %83%, … ; avec %69%, … ») ; dans un palais, seul compte ce qui
// l'entoure vraiment. Chaque membre de phrase qui nomme des astres (%n%) ne reste que si l'un
// d'eux se trouve dans le palais, en face ou en trigone (pour une barre : si elle couvre l'un de
// ces palais) ; un membre sans nom qui suit un membre écarté dans la même phrase le prolonge et
// part avec lui. De même, un membre qui s'ouvre sur l'éclat de l'astre (« Brillant, … »,
// « Déchu, … ») ne reste que s'il vaut pour son degré de brillance dans le palais. La première
// phrase, qui présente l'astre, reste entière ; le texte riche (\par) et les marques de noms
// sont gardés tels quels pour la mise en page qui suit.
QString DescriptionDansPalais(const Contexte& ctx, int numAstre, const QString& description, int NumPalais);

// Le même tri pour tout texte lu dans un palais : les compagnons (« %n% » ou en toutes lettres,
// l'astre du texte excepté) autour de NumPalais, l'éclat au degré donné (0 : les deux lectures
// restent) ; la première phrase n'est gardée entière que si premiereGardee.
QString TexteDansPalais(const Contexte& ctx, int numAstre, const QString& texte, int NumPalais, int degre,
                        bool premiereGardee);

// Le texte d'un groupe d'astres sans les phrases qui contredisent son éclat (brillance, somme
// des degrés moins 2 : négative, le groupe est éteint ; positive, il brille ; nulle, tout reste).
QString TexteSelonEclatGroupe(const QString& texte, int brillance);

} // namespace composition
