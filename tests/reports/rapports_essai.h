#pragma once

#include "chart/astres/PlacementAstres.h"
#include "chart/test_theme_essai.h"
#include "composition/CodesPalais.h"
#include "composition/ReferenceComposition.h"
#include "shared/Contexte.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <utility>

// Le programme d'essai prêt pour les rapports : les tables de référence qu'ils lisent ouvertes
// comme la fenêtre principale les ouvre ; rend les références de la composition.
inline Resultat<composition::ReferenceComposition> PrepareRapports(ProgrammeThemeEssai& p)
{
    if (auto r = p.prepare(); !r)
        return r.erreur();
    for (auto [recordset, table] :
         {std::pair{&p.donnees.ASTRES, "ASTRES"}, std::pair{&p.donnees.CONFIGURATION, "CONFIG"},
          std::pair{&p.donnees.ELEMENTS, "ELEMENTS"}, std::pair{&p.donnees.ASPECTS, "ASPECTS"}})
    {
        auto ouvert = plateforme::Recordset::ouvre(p.donnees.reference, QLatin1String(table));
        if (!ouvert)
            return ouvert.erreur();
        *recordset = std::move(ouvert).valeur();
    }
    return composition::ChargeReferenceComposition(p.donnees.reference);
}

// Ce que les essais des lectures comparent entre les textes livrés et les rapports écrits.
namespace lecture_essai
{

// Les suites d'au moins cinq mots d'un texte, hors des marques (%n%, [m|f], ⟦axe±, commandes) et de
// la ponctuation : ce qu'on retrouve tel quel dans ce que le rapport imprime.
inline QStringList Suites(const QString& texte)
{
    static const QRegularExpression coupe(
        QStringLiteral("%\\d+%|\\[[^\\]]*\\]|\\\\[a-z]+\\d*|[⟦⟧;:,.!?…()«»{}]|\\b[a-z_]+[+-]\\s"));
    QStringList suites;
    for (const QString& morceau : texte.split(coupe))
        if (const QString m = morceau.simplified(); m.count(u' ') >= 4 && !suites.contains(m))
            suites << m;
    return suites;
}

// L'empreinte d'un texte parmi des textes livrés : sa plus longue suite qu'aucun autre ne porte
// (« Avec l'Autorité ou le Sceau du Royaume » revient dans vingt textes et ne désigne aucun d'eux).
class Empreintes
{
public:
    explicit Empreintes(const QStringList& textes)
    {
        for (const QString& t : textes)
            for (const QString& s : Suites(t))
                ++compte_[s];
    }
    QString de(const QString& texte) const
    {
        QString meilleure;
        for (const QString& s : Suites(texte))
            if (compte_.value(s) <= 1 && s.size() > meilleure.size())
                meilleure = s;
        return meilleure;
    }

private:
    QHash<QString, int> compte_;
};

inline QStringList TextesDe(const composition::ReferenceComposition& reference)
{
    QStringList textes;
    for (const composition::LigneAspect& l : reference.aspects)
        textes << l.Description;
    return textes;
}

// Le texte tel qu'un essai le compare : apostrophes droites, espaces simples.
inline QString Norme(QString t)
{
    t.replace(QChar(0x2019), u'\'').replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
    return t.simplified();
}

inline QList<int> AstresDe(const QString& combinaison)
{
    static const QRegularExpression jeton(QStringLiteral("(?:^|,)A(\\d+)(?=,|$)"));
    QList<int> astres;
    for (const QRegularExpressionMatch& m : jeton.globalMatch(combinaison))
        astres << m.captured(1).toInt();
    return astres;
}

inline bool AstreNatalDans(const Contexte& ctx, int astre, int q)
{
    if (astre < 1)
        return false;
    const TypePalais& palais = ctx.palais.TabPalais(q);
    for (int k = 1; k <= TypePalais::kLignes; ++k)
        if (palais.AstresPrimaires(k) == astre ||
            (palais.AstresSecondaires(k) == astre && palais.AnnuelsSecondaires(k) == 0) ||
            (palais.AstresTertiaires(k) == astre && palais.AnnuelsTertiaires(k) == 0))
            return true;
    return false;
}

// Les significations natales qu'un document imprime pour une copie de l'année, là où l'astre natal
// ne l'accompagne pas : chacune est une copie de l'année lue comme un trait de naissance.
inline QStringList CopiesLuesParUnTexteNatal(const Contexte& ctx,
                                             const composition::ReferenceComposition& reference,
                                             const QString& document)
{
    QStringList fautes;
    const Empreintes empreintes(TextesDe(reference));
    for (int a : theme::kAstresAnnuels)
        for (int P = 1; P <= 12; ++P)
        {
            if (!composition::PortePalais(ctx.palais.TabPalais(P), a, true) || AstreNatalDans(ctx, a, P))
                continue;
            const int S = (P - ctx.theme.NumPalaisDestin + 12) % 12 + 1;
            const QString secteur = QStringLiteral("S%1,").arg(S);
            for (const composition::LigneAspect& l : reference.aspects)
                if (l.TypeAspect == 2 && l.combinaison.startsWith(secteur) &&
                    AstresDe(l.combinaison).contains(a))
                    if (const QString e = empreintes.de(l.Description); !e.isEmpty() && document.contains(e))
                        fautes << QStringLiteral(
                                      "la copie de l'année de l'astre %1 lue par le texte natal %2")
                                      .arg(a)
                                      .arg(l.numaspect);
        }
    return fautes;
}

} // namespace lecture_essai
