#include "composition/AspectsSecteur.h"

#include "composition/CodesPalais.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "shared/Palais.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/TablesAstres.h"
#include "shared/VueTheme.h"

#include <QStringTokenizer>
#include <utility>

namespace composition
{

namespace
{

QString Marque(const VueTheme& ctx, QString texte)
{
    return dessin::MarqueNomsAstresRtf(ctx, texte);
}

QString NomAstre(const VueTheme& ctx, int astre)
{
    return Marque(ctx, QStringLiteral("%") + QString::number(astre) + QStringLiteral("%"));
}

QString CodeAstre(int astre)
{
    return QStringLiteral("A") + QString::number(astre) + QStringLiteral(",");
}

// Les règles d'une sorte et d'un secteur : de la première trouvée tant que les lignes suivantes
// sont de la même sorte et du même secteur ; une combinaison nulle arrête le parcours.
QVector<const LigneAspect*> ReglesDuSecteur(const ReferenceComposition& reference, int sorte,
                                            const QString& CodeSecteur)
{
    const QString debut = CodeSecteur + u',';
    auto convient = [&](const LigneAspect& l)
    { return l.TypeAspect == sorte && !l.combinaison.isNull() && l.combinaison.startsWith(debut); };
    QVector<const LigneAspect*> regles;
    int i = 0;
    while (i < reference.aspects.size() && !convient(reference.aspects[i]))
        ++i;
    for (; i < reference.aspects.size() && convient(reference.aspects[i]); ++i)
        regles.append(&reference.aspects[i]);
    return regles;
}

// La ligne des ancêtres d'un astre, nullptr quand l'astre n'en a pas.
const LigneAspect* AncetresDe(const ReferenceComposition& reference, int astre)
{
    const QString numero = QString::number(astre);
    for (const LigneAspect& l : reference.aspects)
        if (l.TypeAspect == 100 && l.combinaison == numero)
            return &l;
    return nullptr;
}

// Texte des ancêtres d'un astre, sous la forme du rang 1 (ou des colonnes) ou du rang 2.
void AjouteAncetres(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                    int astre, bool rang2, int NumPalais, QString& TexteAncetres)
{
    const LigneAspect* ligne = AncetresDe(reference, astre);
    if (ligne == nullptr)
        return;
    const QString texte =
        Marque(ctx, LisDansPalais(ctx, reference, etat, ligne->Description, SourceRegle(*ligne), NumPalais));
    if (rang2)
        TexteAncetres +=
            QStringLiteral("{\\fs20 ") + texte +
            Marque(ctx, QStringLiteral("\\par{\\i Comparez les éléments des deux étoiles avec votre élément "
                                       "de naissance (") +
                            ctx.calendrier.ElementNatal +
                            QStringLiteral(") pour connaître l'ancêtre ou les ancêtres en relation avec [le "
                                           "natif|la native].}}\\par "));
    else
        TexteAncetres += QStringLiteral("{\\fs20 ") + texte + QStringLiteral("}\\par ");
}

// Les astres natals des colonnes et les barres du palais, après ses primaires : les copies de
// l'année d'étude ont leur propre lecture et ne se lisent pas comme des traits de naissance.
void AjouteColonnesEtBarres(const VueTheme& ctx, int NumPalais, QString& CodesAstres, QString* TexteAncetres,
                            const ReferenceComposition& reference, EtatComposition& etat)
{
    const TypePalais& p = ctx.palais.TabPalais(NumPalais);
    for (int i = 1; i <= TypePalais::kLignes; ++i)
        for (auto [astre, annuel] : {std::pair{p.AstresSecondaires(i), p.AnnuelsSecondaires(i)},
                                     std::pair{p.AstresTertiaires(i), p.AnnuelsTertiaires(i)}})
            if (astre > 0 && annuel == 0)
            {
                CodesAstres += CodeAstre(astre);
                if (TexteAncetres != nullptr)
                    AjouteAncetres(ctx, reference, etat, astre, false, NumPalais, *TexteAncetres);
            }
    if (BarreCouvre(ctx.astres.PalaisBarreCoupe, NumPalais))
        CodesAstres += QStringLiteral("A99,");
    if (BarreCouvre(ctx.astres.PalaisBarreNeant, NumPalais))
        CodesAstres += QStringLiteral("A105,");
}

enum class Verdict
{
    Echoue,
    Convient
};

// Le code « A » numéro, suivi d'une virgule, figure dans la liste des codes.
bool Contient(const QString& CodesAstres, QStringView code)
{
    for (qsizetype i = CodesAstres.indexOf(code); i >= 0; i = CodesAstres.indexOf(code, i + 1))
        if (i + code.size() < CodesAstres.size() && CodesAstres[i + code.size()] == u',')
            return true;
    return false;
}

// Test des jetons d'une règle de sorte 1 ou 2 à partir du deuxième : un jeton de palais (P0, ou
// celui du palais lu) doit précéder les astres, tous présents. Toute règle livrée nomme ses palais,
// et une variante propre à certains palais ne vaut que là, lue par secteur comme astre par astre.
// nomsAstres reçoit, joints par « , », les noms des astres dont les jetons ont passé le test. Les
// jetons « G » sont ignorés.
Verdict TesteJetons(const VueTheme& ctx, const QString& combinaison, const QString& CodePalais,
                    const QString& CodesAstres, const QString& astreCherche, bool* astreNomme,
                    QString* nomsAstres)
{
    bool palais = false;
    bool premier = true;
    for (QStringView jeton : QStringTokenizer(combinaison, u','))
    {
        if (premier)
        {
            premier = false;
            continue;
        }
        if (jeton == u"P0" || jeton == CodePalais)
            palais = true;
        if (astreNomme != nullptr && jeton == astreCherche)
            *astreNomme = true;
        if (!jeton.startsWith(u'A'))
            continue;
        if (!palais || !Contient(CodesAstres, jeton))
            return Verdict::Echoue;
        if (nomsAstres != nullptr)
        {
            if (!nomsAstres->isEmpty())
                *nomsAstres += u',';
            *nomsAstres += Marque(ctx, QStringLiteral("%") + jeton.mid(1).toString() + QStringLiteral("%"));
        }
    }
    return palais ? Verdict::Convient : Verdict::Echoue;
}

// Le texte d'une règle lu dans le palais, au nom de son premier astre.
QString Description(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                    const LigneAspect& regle, int NumPalais)
{
    return Marque(ctx, LisDansPalais(ctx, reference, etat,
                                     regle.Description.isNull() ? QString() : regle.Description,
                                     SourceRegle(regle), NumPalais));
}

} // namespace

QString RedigeAspectsSecteur(const VueTheme& ctx, const ReferenceComposition& reference,
                             EtatComposition& etat, int NumSecteur, int NumPalais)
{
    if (NumPalais < 1 || NumPalais > 12)
        return {};
    QString CodePalais = QStringLiteral("P") + QString::number(NumPalais);
    const QString CodeSecteur = QStringLiteral("S") + QString::number(NumSecteur);
    QString CodesAstres;
    QString NomsPrimaires;
    QString TexteAncetres;
    etat.AspectsRetenus.clear();
    const bool secteur3 = NumSecteur == 3;
    const bool secteur8 = NumSecteur == 8;

    auto primaires = [&](int palais, const QString& separateur)
    {
        const TypePalais& p = ctx.palais.TabPalais(palais);
        QString sep;
        for (int rang = 1; rang <= 2; ++rang)
        {
            const int astre = p.AstresPrimaires(rang);
            if (astre <= 0)
                continue;
            CodesAstres += CodeAstre(astre);
            NomsPrimaires += sep + NomAstre(ctx, astre);
            sep = separateur;
            if (secteur3)
                AjouteAncetres(ctx, reference, etat, astre, rang == 2, NumPalais, TexteAncetres);
        }
    };
    primaires(NumPalais, QStringLiteral(", "));
    const TypePalais& propre = ctx.palais.TabPalais(NumPalais);
    bool emprunte = false;
    if (!secteur8 && propre.AstresPrimaires(1) == 0 && propre.AstresPrimaires(2) == 0)
    {
        // Un palais sans astre majeur emprunte ceux de son opposé pour la règle de secteur.
        const int oppose = (NumPalais + 5) % 12 + 1;
        CodePalais = QStringLiteral("P") + QString::number(oppose);
        primaires(oppose, QStringLiteral(","));
        emprunte = !NomsPrimaires.isEmpty();
    }
    AjouteColonnesEtBarres(ctx, NumPalais, CodesAstres, secteur3 ? &TexteAncetres : nullptr, reference, etat);

    QString texte;
    if (!secteur8)
    {
        if (!TexteAncetres.isEmpty() && secteur3)
            texte += QStringLiteral("{{\\fs20\\b\\ul Aspects des ancêtres et de leur tombe}\\par ") +
                     TexteAncetres + u'}';
        for (const LigneAspect* regle : ReglesDuSecteur(reference, 1, CodeSecteur))
            if (TesteJetons(ctx, regle->combinaison, CodePalais, CodesAstres, {}, nullptr, nullptr) ==
                Verdict::Convient)
            {
                RetientAspect(etat.AspectsRetenus, regle->numaspect);
                texte +=
                    QStringLiteral(
                        "{\\par\\par\\fs20{\\fs20\\b\\ul Aspects du secteur}\\par    {\\fs20\\i\\ul "
                        "Signification donnée par les astres primaires} : \\par{\\b ") +
                    NomsPrimaires + QStringLiteral("} : \\par ") +
                    // Le lecteur doit savoir que ces astres ne sont pas dans le palais lui-même.
                    (emprunte ? QStringLiteral("{\\i Le palais n'a pas d'astre majeur : il se lit par ceux "
                                               "du palais opposé.}\\par ")
                              : QString()) +
                    Description(ctx, reference, etat, *regle, NumPalais) + u'}';
                break;
            }
    }

    CodePalais = QStringLiteral("P") + QString::number(NumPalais);
    bool entete = false;
    for (const LigneAspect* regle : ReglesDuSecteur(reference, 2, CodeSecteur))
    {
        if (EstExclue(regle->Exclusion, etat.AspectsRetenus))
            continue;
        QString noms;
        if (TesteJetons(ctx, regle->combinaison, CodePalais, CodesAstres, {}, nullptr, &noms) !=
            Verdict::Convient)
            continue;
        if (!entete)
        {
            // Les astres primaires ont aussi leur signification dans chaque secteur : le titre
            // les nomme tous.
            texte += QStringLiteral("{\\fs20\\par\\par    {\\fs20\\i\\ul Significations données par les "
                                    "astres du palais : }\\par ");
            entete = true;
        }
        RetientAspect(etat.AspectsRetenus, regle->numaspect);
        texte += QStringLiteral("{\\b ") + noms + QStringLiteral("}\\par ") +
                 Description(ctx, reference, etat, *regle, NumPalais) + QStringLiteral("\\par\\par");
    }
    if (entete)
        texte += u'}';
    return texte;
}

QString TrouveAspectsAstre(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                           const QString& CodeAstre, int NumSecteur, int NumPalais)
{
    etat.AspectsRetenus.clear();
    if (NumPalais < 1 || NumPalais > 12)
        return QStringLiteral("{}");
    const QString CodePalais = QStringLiteral("P") + QString::number(NumPalais);
    const QString CodeSecteur = QStringLiteral("S") + QString::number(NumSecteur);
    QString CodesAstres;
    const TypePalais& p = ctx.palais.TabPalais(NumPalais);
    for (int rang = 1; rang <= 2; ++rang)
        if (p.AstresPrimaires(rang) > 0)
            CodesAstres += composition::CodeAstre(p.AstresPrimaires(rang));
    AjouteColonnesEtBarres(ctx, NumPalais, CodesAstres, nullptr, reference, etat);

    QString premiere;
    for (const LigneAspect* regle : ReglesDuSecteur(reference, 1, CodeSecteur))
    {
        bool nomme = false;
        if (TesteJetons(ctx, regle->combinaison, CodePalais, CodesAstres, CodeAstre, &nomme, nullptr) !=
            Verdict::Convient)
            continue;
        if (nomme)
        {
            RetientAspect(etat.AspectsRetenus, regle->numaspect);
            premiere =
                u'{' + Description(ctx, reference, etat, *regle, NumPalais) + QStringLiteral("}\\par\\par ");
        }
        break;
    }
    QString seconde;
    for (const LigneAspect* regle : ReglesDuSecteur(reference, 2, CodeSecteur))
    {
        bool nomme = false;
        if (TesteJetons(ctx, regle->combinaison, CodePalais, CodesAstres, CodeAstre, &nomme, nullptr) !=
                Verdict::Convient ||
            !nomme || EstExclue(regle->Exclusion, etat.AspectsRetenus))
            continue;
        RetientAspect(etat.AspectsRetenus, regle->numaspect);
        seconde += Description(ctx, reference, etat, *regle, NumPalais) + QStringLiteral("\\par\\par ");
    }
    return premiere + u'{' + seconde + u'}';
}

} // namespace composition
