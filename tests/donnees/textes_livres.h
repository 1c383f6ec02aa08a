#pragma once
// Ce que les vérifications des textes livrés partagent : les mots d'un texte une fois ôtés les noms
// d'astres, les marques %n% et les commandes de texte riche, et les noms d'astres de la base livrée.
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/MarquesLecture.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace textes_livres
{

// Deux textes qui partagent tant de mots de suite, noms d'astres ôtés, suivent un même modèle.
constexpr int kMotsDeSuite = 8;

// Le texte tel qu'un rapport l'imprime pour un homme ou une femme : chaque marque de genre
// « [masculin|féminin] » réduite à sa forme, chaque accord en nombre « ⟨singulier|pluriel⟩ » au
// pluriel de l'énumération entière, les marques de phrase et de membre ôtées, tout gardé.
inline QString Resolu(QString texte, bool feminin)
{
    static const QRegularExpression genre(QStringLiteral("\\[([^\\[\\]|]*)\\|([^\\[\\]|]*)\\]"));
    static const QRegularExpression nombre(QStringLiteral("⟨[^⟨⟩|]*\\|([^⟨⟩|]*)⟩"));
    texte = texte::DefaitMarques(texte);
    texte.replace(genre, feminin ? QStringLiteral("\\2") : QStringLiteral("\\1"));
    texte.replace(nombre, QStringLiteral("\\1"));
    return texte;
}

// Les mots du texte, en minuscules. nomsAstres : rangés du plus long au plus court, pour qu'un nom
// n'en ampute pas un autre.
inline QStringList Mots(QString texte, const QStringList& nomsAstres)
{
    // Les étiquettes des marques ne sont pas des mots du texte.
    texte = texte::DefaitMarques(texte);
    static const QRegularExpression marque(QStringLiteral("%[0-9]+%|\\\\[a-z]+[0-9]*"));
    static const QRegularExpression mot(QStringLiteral("\\p{L}+"));
    texte.replace(marque, QStringLiteral(" "));
    for (const QString& nom : nomsAstres)
        texte.replace(nom, QStringLiteral(" "), Qt::CaseInsensitive);
    QStringList mots;
    for (auto it = mot.globalMatch(texte.toLower()); it.hasNext();)
        mots << it.next().captured();
    return mots;
}

// Les noms français des astres de la base, du plus long au plus court ; vide si la table manque.
inline QStringList NomsAstres(plateforme::BaseDonnees& base)
{
    auto astres = plateforme::Recordset::ouvre(base, QStringLiteral("ASTRES"));
    if (!astres.ok())
        return {};
    QStringList noms;
    for (astres.valeur().MoveFirst(); !astres.valeur().estEOF(); astres.valeur().MoveNext())
        noms << astres.valeur()[QStringLiteral("nomFrancaisAstre")].toString();
    std::sort(noms.begin(), noms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return noms;
}

} // namespace textes_livres
