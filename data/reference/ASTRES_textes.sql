-- Textes des fiches d'astres, appliqués après ASTRES.sql (les sources sont lues dans l'ordre de leurs
-- noms) : une mise à jour par astre, de 1 à 114.
-- DescMeta : aspects métaphysiques de l'astre, ce qu'il enseigne au-delà des événements.
-- Decription : aspects exotériques, la fiche de l'astre dans les rapports et dans l'inspecteur :
-- nature, domaine, conduite brillant ou déchu, alliances et rencontres.
-- Ces deux champs sont des fragments de texte riche : paragraphes séparés par « \par », et l'astre n
-- cité par %n% (le rapport y met son nom en gras, dans la langue choisie).
-- Un mot sur la personne qui change avec son sexe porte ses deux formes, « [masculin|féminin] » ; une
-- phrase qui tranche un axe de la table AXES est enfermée dans « ⟦axe+ … ⟧ » ou « ⟦axe- … ⟧ », et le
-- palais qui imprime la fiche ne garde que le côté de ses astres les plus lourds.
-- PartieCorps : parties du corps que l'astre gouverne ; imprimé tel quel, donc texte simple, sans
-- marque d'astre, sans accolade ni barre oblique inverse.
-- Aliments, Objets : texte simple où %n% est permis.
-- Correspondances suivies : celles des cinq éléments de la médecine chinoise classique (Bois : foie,
-- vésicule, tendons, yeux, saveur acide ; Feu : cœur, intestin grêle, sang et vaisseaux, langue,
-- saveur amère ; Terre : rate, estomac, chairs, bouche, saveur douce ; Métal : poumons, gros
-- intestin, peau, nez, saveur piquante ; Eau : reins, vessie, os, oreilles, saveur salée), avec les
-- céréales, fruits, légumes et viandes que la même tradition range sous chaque élément (variante des
-- saveurs : riz et jujube pour la Terre, blé et abricot pour le Feu, haricots et châtaigne pour l'Eau,
-- prune et ciboulette pour le Bois, pêche et oignon vert pour le Métal), précisées par ce que l'école
-- vietnamienne courante attache à chaque astre (maladies, métiers, choses de son domaine).
-- Les éléments cités sont ceux de la table ASTRES.


UPDATE ASTRES SET
    DescMeta = '⟦0 Toute lumière reçue est d''abord une lumière rendue : la %1% fait de la faveur l''écho d''une dette ancienne réglée avec bonté.⟧ ⟦0 L''âme qu''elle éclaire découvre la gratitude comme une voie, reste fidèle à ses maîtres et puise sa protection dans le culte des ancêtres.⟧',
    Decription = '⟦0 Bienfaisante, faite du Bois et rangée parmi les astres secondaires, la %1% gouverne les bienfaits venus d''en haut : la reconnaissance des supérieurs, la recommandation d''un protecteur, la récompense tardive d''un travail honnête.⟧ ⟦0,autour:86 Elle forme avec %86% un couple inséparable, dont la rencontre dans un même cercle est toujours de bon augure.⟧ ⟦aides+,autour:86 Ensemble, les deux astres annoncent des appuis sûrs.⟧ ⟦etudes+,autour:86 Leur rencontre promet des examens réussis.⟧ ⟦honneurs+,autour:86 Les honneurs qu''elle annonce alors ne doivent rien à l''intrigue.⟧ ⟦0 Sa nature est la gratitude : elle rend fidèle à qui a aidé et met dans les rapports une élégance de manières.⟧ \par ⟦aides+,autour:78/94 Elle gagne beaucoup à la rencontre de %78% et %94%, qui lui ⟨amène|amènent⟩ des protecteurs de haut rang.⟧ ⟦etudes+,autour:110/109 La rencontre de %110% ou %109% tourne ses faveurs vers les lettres et les diplômes.⟧ ⟦renommee+,ici:24 Avec %24%, elle promet une réputation fondée sur le mérite.⟧ ⟦aides-,ici:15/16 Les astres de ruine la ternissent sans l''éteindre : avec %15% ou %16% dans son palais, les bienfaits promis tardent ou passent par des détours.⟧ ⟦aides-,ici:99 Sous la %99%, l''aide attendue arrive amoindrie.⟧',
    PartieCorps = 'Les yeux et le regard ; le foie, qui garde le sang et nourrit la vue.',
    Aliments = 'Fruits offerts à l''autel et partagés ensuite, thé vert infusé pour un hôte, prunes et jeunes pousses.',
    Objets = 'Lettres de recommandation, diplômes d''honneur, lanternes de papier, baguettes d''encens de la gratitude.'
WHERE numAstre = 1;

UPDATE ASTRES SET
    DescMeta = '⟦0 Écouter avant de parler, comprendre avant de juger : telle est la discipline du %2%.⟧ ⟦0 Le savoir qu''il confie n''appartient pas à qui le reçoit ; c''est un dépôt qui demande à passer de main en main, et la paix intérieure grandit à mesure qu''on le transmet sans orgueil.⟧',
    Decription = '⟦0 Premier du cycle des lettrés, le %2% est un astre tertiaire de l''Eau, de bon augure.⟧ ⟦0 Il apporte l''intelligence, le goût de l''étude, la capacité de conseiller et la réflexion posée.⟧ ⟦0 Son tour d''esprit est curieux et méthodique, porté vers les métiers du savoir, de l''enseignement ou du conseil ; il tempère aussi les maux par une bonne hygiène et l''intelligence des soins.⟧ \par ⟦0,ici:36 Toujours au côté du %36%, dans le même palais, il réunit la connaissance et les biens, le savoir qui rapporte.⟧ ⟦0,ici:24 Il s''épanouit auprès de %24%, qui fait reconnaître son instruction.⟧ ⟦0,ici:110/109 %110% et %109% lui ⟨ajoute|ajoutent⟩ la plume et l''éloquence.⟧ ⟦0,flanc:32+9 Toujours encadré par %32% et %9%, il voit sa douceur contrariée : ces deux astres poussent à la controverse savante et à l''entêtement.⟧ ⟦0,ici:25 Avec %25%, il peut devenir trop critique ou s''exposer aux jalousies de ses pairs.⟧',
    PartieCorps = 'Le cerveau et la moelle ; les reins, qui nourrissent la mémoire ; les oreilles.',
    Aliments = 'Haricots noirs, noix et graines de sésame, poissons de rivière, thé léger des heures d''étude.',
    Objets = 'Livres, pinceaux et pierre à encre, cahiers de notes, lampe de bureau, sceau de lettré.'
WHERE numAstre = 2;

UPDATE ASTRES SET
    DescMeta = '⟦0 Gardien de l''Occident, esprit de l''automne, le %3% tranche ce qui doit tomber.⟧ ⟦0 Devant la perte il réclame du courage, devant la force du respect ; dompté par la droiture, il se fait protecteur, et laissé à lui-même il rappelle que toute violence se paie un jour.⟧',
    Decription = '⟦0 Le %3%, néfaste, tertiaire et de Métal, compte parmi les astres du deuil ; l''année, par sa branche, fixe sa place.⟧ ⟦0 Il annonce les blessures, les accidents de sang, les morsures, les fractures et les deuils, mais il donne aussi l''audace, la parole tranchante et le goût du combat.⟧ ⟦0 Son tempérament est fier et prompt, prêt aux risques que d''autres évitent, et ses terrains d''élection sont l''armée, la justice et la chirurgie.⟧ \par ⟦0,face:60 Avec la %60%, qui lui fait toujours face, il forme le couple redouté des années de deuil et de séparation.⟧ ⟦0,ici:61 Avec %61%, il fait [un orateur et un plaideur redoutable|une oratrice et une plaideuse redoutable].⟧ ⟦honneurs+,ici:47 Avec %47%, on dit que le tigre prend des ailes : signe d''une ascension rapide dans les carrières d''autorité.⟧ ⟦accidents-,ici:75/32 Auprès de %75% ou %32%, il faut craindre les opérations et les accidents.⟧ ⟦autorites-,ici:75 Avec %75%, les procès sont à craindre.⟧ ⟦0,ici:21 Le %21% écarte une part de ses coups.⟧',
    PartieCorps = 'Les os et les articulations ; les poumons et la peau ; le sang versé par les blessures.',
    Aliments = 'Gibier et viandes rouges saisies à vif, os à moelle, piment et gingembre, alcool de riz fort.',
    Objets = 'Armes blanches, griffes et peaux de bête, vêtements blancs du deuil, bandages et attelles.'
WHERE numAstre = 3;

UPDATE ASTRES SET
    DescMeta = '⟦0 Chacun a sa place dans l''ordre du monde, et l''astre des %4% la figure.⟧ ⟦0 Le rang y est une charge avant d''être une gloire : on ne s''assied dignement qu''après avoir servi, et la stabilité véritable vient de la constance du cœur plus que du siège lui-même.⟧',
    Decription = '⟦0 L''astre des %4%, secondaire, yin et du Bois, se range parmi les honneurs.⟧ ⟦0 Il donne la dignité, la position assise dans la société, le véhicule et la suite qui accompagnent le rang.⟧ ⟦0 Sa manière est posée et attachée aux formes ; la considération du milieu vient peu à peu, par la tenue plus que par l''éclat.⟧ \par ⟦honneurs+,ici:59 Réuni aux %59%, il annonce une élévation sociale régulière, des titres et des fonctions de représentation.⟧ ⟦aides+,ici:58/30 Avec %58% et %30%, l''entourage porte la personne vers le haut.⟧ ⟦honneurs+,ici:104/83 Avec %104% ou %83%, l''honneur se double d''une autorité réelle.⟧ ⟦honneurs-,ici:15/16/99/105 Sous l''effet de %15%, %16%, %99% ou %105%, la position reste plus apparente que solide, et l''on occupe des places honorifiques sans grand pouvoir.⟧',
    PartieCorps = 'Les hanches et le bassin, sur lesquels le corps s''assied ; les tendons des cuisses.',
    Aliments = 'Repas de réception servis dans l''ordre, thé de cérémonie, jeunes pousses de bambou.',
    Objets = 'Fauteuils et sièges d''honneur, palanquins et voitures de fonction, coussins brodés, estrades.'
WHERE numAstre = 4;

UPDATE ASTRES SET
    DescMeta = '⟦0 Septième étape du cycle de la vie, la %5% voit la force qui avait culminé se retirer vers l''intérieur.⟧ ⟦0 Cette faiblesse porte son fruit : elle rend humble devant le corps et [compatissant|compatissante] envers autrui, et qui l''a traversée sait soigner et trouve dans le repos une sagesse que la vigueur ignorait.⟧',
    Decription = '⟦0 Septième étape du cycle de longévité⦃flanc:57 , venue après le %57%⦄, la %5% appartient au Feu et compte parmi les astres tertiaires néfastes.⟧ ⟦0 Elle indique une énergie qui décline, des petits maux répétés, de la fatigue et un manque d''élan.⟧ ⟦sante- La santé en devient plus fragile.⟧ ⟦0 Ce déclin a son envers : une sensibilité aiguë aux souffrances d''autrui.⟧ \par ⟦0,ici:95 Avec %95%, elle oriente vers la médecine, les soins ou la pharmacie, et la faiblesse devient vocation.⟧ ⟦sante-,ici:6/112 Avec %6% ou %112%, les maux deviennent plus tenaces.⟧ ⟦paix-,ici:25 Avec %25%, la maladie s''accompagne d''inquiétude.⟧ ⟦0,ici:73/14/21 %73%, %14% et %21% en ⟨atténue|atténuent⟩ la portée.⟧ ⟦0,majeur_brillant L''astre majeur qui brille dans son palais la fait passer au second plan.⟧',
    PartieCorps = 'Le cœur et la circulation quand la force décline ; la chaleur du corps, les fièvres légères.',
    Aliments = 'Bouillie de riz claire, bouillons de légumes, gingembre en infusion, tisanes amères du soir.',
    Objets = 'Bols de remèdes, coussin de convalescent, couverture légère, pots de plantes médicinales.'
WHERE numAstre = 5;

UPDATE ASTRES SET
    DescMeta = '⟦0 Rien de ce que le corps a subi ne s''efface sans trace : excès et rancunes s''y déposent, dit le %6%.⟧ ⟦0 Ce qui s''est accumulé lentement se défait lentement ; la patience est ici le remède, et la guérison passe par l''ordre retrouvé dans la vie de chaque jour.⟧',
    Decription = '⟦0 Le %6%, tertiaire et de Terre, est un astre néfaste de la maladie ; il prend rang dans le cycle des lettrés ⦃autour:36 qui part du %36%⦄.⟧ ⟦sante- Il annonce des maux chroniques, surtout digestifs, et rend [sujet|sujette] aux petites indispositions.⟧ ⟦0 Il apporte aussi des affaires qui traînent et des contrariétés répétées.⟧ ⟦0 Il rend un peu [soucieux|soucieuse] et réclame une alimentation surveillée.⟧ \par ⟦sante-,ici:5/112 Avec %5% ou %112%, il signale une santé à ménager durablement.⟧ ⟦paix-,ici:25 Avec %25%, les soucis s''enracinent.⟧ ⟦0,ici:95/90 %95% et %90% ⟨aide|aident⟩ à la guérison.⟧ ⟦0,ici:73/21 %73% et %21% ⟨dénoue|dénouent⟩ les difficultés.⟧ ⟦0 Sur l''argent, il pèse par les frais de soins et les réparations successives.⟧',
    PartieCorps = 'L''estomac et la rate ; la digestion lente, les ballonnements, les chairs molles.',
    Aliments = 'Plats trop gras ou réchauffés, mets mal conservés, sucreries en excès : ce dont l''astre avertit de se garder.',
    Objets = 'Ordonnances, fioles et boîtes de pilules, vieux vêtements usés, ustensiles ébréchés.'
WHERE numAstre = 6;

UPDATE ASTRES SET
    DescMeta = '⟦0 Marcher seul peut être un exil ou une retraite.⟧ ⟦0 Le %7% porte cette part de l''homme qui avance sans compagnon : subie, la solitude dessèche ; choisie, elle ouvre la voie de la méditation et d''une indépendance tout intérieure.⟧',
    Decription = '⟦0 Yang, de Terre et de mauvais augure, le %7% est un astre tertiaire que la branche de l''année situe ⦃autour:52 ; il se lit avec la %52%⦄.⟧ ⟦0 Il annonce l''isolement, l''éloignement de la famille, un caractère fier qui n''aime pas demander de l''aide.⟧ ⟦0 Sa marque est l''indépendance, la réserve, une distance qui protège.⟧ ⟦mariage_age- Sur l''union, il pèse par un mariage tardif.⟧ ⟦0 Même uni, il garde ses absences et ses silences.⟧ \par ⟦mariage_duree-,autour:52 La %52%, qui se tient toujours dans son trigone, accentue la solitude et les séparations.⟧ ⟦0,homme Chez un homme, son effet est plus marqué.⟧ ⟦0 Il convient aux vies religieuses ou aux métiers qui demandent de travailler seul.⟧ ⟦0,ici:79/15 Avec %79% ou %15%, il pousse vers la spiritualité.⟧ ⟦0,ici:74/29 %74% et %29% l''⟨adoucit|adoucissent⟩ et ⟨ramène|ramènent⟩ de la chaleur dans les liens.⟧',
    PartieCorps = 'Le dos et les épaules, qui portent seul ; la rate et les chairs, la peau sèche.',
    Aliments = 'Riz blanc sans garniture, légumes bouillis, thé amer bu seul, plats de temple.',
    Objets = 'Chapelet, lampe unique, maison isolée, vêtements sobres de teinte terre.'
WHERE numAstre = 7;

UPDATE ASTRES SET
    DescMeta = '⟦0 Porte qui ouvre ou qui ferme, la %8% est l''astre de l''obscurité du Boisseau du Nord.⟧ ⟦0 Une parole dite ne se reprend pas : voilà le poids qu''elle fait sentir.⟧ ⟦0 L''âme qu''elle touche doit sortir de l''ombre du doute, et sa lumière se trouve dans la vérité dite avec justesse.⟧',
    Decription = '⟦0 Astre obscur du système, la %8% est un astre majeur yin de l''Eau, néfaste, qui relève de la seconde série des astres majeurs et du Boisseau du Nord : elle gouverne la parole, la bouche, les controverses, les soupçons et les malentendus.⟧ ⟦0,brillant Brillante, elle fait [l''orateur|l''oratrice], [l''avocat|l''avocate], [l''enseignant|l''enseignante], [le commerçant habile|la commerçante habile] à convaincre, un esprit pénétrant qui va au fond des choses.⟧ ⟦renommee-,dechu Déchue, elle apporte les médisances, les querelles et une méfiance qui éloigne les proches.⟧ ⟦autorites-,dechu Tombée, elle mène souvent jusqu''aux procès.⟧ ⟦reussite-,!brillant Terne, elle fait venir la réussite tard et au prix d''efforts.⟧ \par ⟦renommee+,ici:64,brillant:64 Avec le %64% brillant, son ombre se dissipe et la parole mène à la renommée, surtout dans l''enseignement ou les affaires publiques.⟧ ⟦0,ici:70 Réunie au %70%, elle donne un esprit vif et spéculatif.⟧ ⟦0,brillant,ici:26/27,!ici:64/70/71 Brillante, sans autre astre majeur à ses côtés, elle est dite « jade caché dans la pierre » : %26% et %27% la ⟨révèle|révèlent⟩.⟧ ⟦renommee-,ici:25 Avec %25%, elle devient dangereuse : conflits, calomnies et litiges.⟧ ⟦0,ici:32/9 %32% et %9% lui ⟨donne|donnent⟩ de la dureté.⟧ ⟦autorites-,ici:75 Le %75% lui amène les affaires de justice.⟧ ⟦0,ici:87 La %87% l''entraîne vers les plaisirs qui compromettent.⟧',
    PartieCorps = 'La bouche, la gorge et la langue ; l''estomac et l''appareil digestif ; les reins et les humeurs.',
    Aliments = 'Mets salés et fermentés, sauce de poisson, fruits de mer et coquillages, haricots noirs.',
    Objets = 'Portes et portails, puits, micro et instruments de parole, documents de plaidoirie, sceaux de bouche.'
WHERE numAstre = 8;

UPDATE ASTRES SET
    DescMeta = '⟦0 Ce qui retient n''est pas toujours ennemi.⟧ ⟦0 Force d''entrave, le %9% apprend la persévérance, car ce qui avance lentement peut aller loin ; mais le filet qui lie est le plus souvent tissé de ses propres obstinations, et c''est soi-même qu''il faut d''abord dénouer.⟧',
    Decription = '⟦0 L''un des six astres néfastes, le %9% est un astre secondaire yin du Métal.⟧ ⟦0,flanc:36 Il se tient juste avant le %36%, dont il garde un flanc ; l''autre flanc revient à son pendant, l''astre qui fonce quand lui retient.⟧ ⟦0 Il gouverne les retards, les obstacles qui s''enroulent, les affaires qui traînent et les souffrances cachées.⟧ ⟦0,brillant Brillant, surtout au Dragon, au Chien, au Buffle et à la Chèvre, il donne l''endurance et la ruse utile, souvent dans les métiers manuels ou techniques.⟧ ⟦reussite-,brillant Bien placé, il conduit à une réussite lente mais solide.⟧ ⟦0,dechu Déchu, il fait l''entêtement et la rancune.⟧ ⟦sante-,dechu Tombé, il expose aussi aux maux chroniques.⟧ \par ⟦0,ici:67 Avec le %67%, il annonce une vie de plaisirs et de talents mêlés d''excès, et des blessures liées aux passions.⟧ ⟦accidents-,ici:28/35 Avec %28% ou %35%, il aggrave les accidents.⟧ ⟦autorites-,ici:25 Avec %25%, les litiges s''éternisent.⟧ ⟦0,face:104/83 Face à %104% ou %83%, il est contenu et devient ténacité.⟧',
    PartieCorps = 'Les dents et les mâchoires ; la peau et ses cicatrices ; les articulations qui se bloquent.',
    Aliments = 'Tendons et pieds mijotés, nouilles longues, plats longuement cuits, racines coriaces.',
    Objets = 'Cordes, filets et chaînes, roues et engrenages, nœuds, outils de métal tordus.'
WHERE numAstre = 9;

UPDATE ASTRES SET
    DescMeta = '⟦0 Ce que l''on croyait posséder s''en va : par cette épreuve, la %10% conduit au détachement.⟧ ⟦0 Son sens profond est la générosité.⟧ ⟦0 Qui donne de bon gré ne connaît plus la perte subie, et la dépense devient offrande.⟧',
    Decription = '⟦0 Dans le cycle des lettrés, la %10% est l''astre tertiaire yang et néfaste du Feu ⦃face:98 dont la %98% occupe toujours le palais opposé⦄.⟧ ⟦0 Elle annonce les grandes dépenses, les pertes d''argent, les biens qui s''échappent et une certaine prodigalité.⟧ ⟦fortune- Sa pente est la largesse : la main s''ouvre facilement, l''épargne tient mal, et l''argent entre et sort vite.⟧ \par ⟦0 Lorsque les deux astres de perte se font face du Chat au Coq, ils changent de sens et favorisent les affaires rapides et le commerce.⟧ ⟦fortune-,ici:15/16 Avec %15% et %16%, la ruine est à craindre.⟧ ⟦0,ici:82 Avec le %82%, les frais de voyage ou de déménagement pèsent.⟧ ⟦0,ici:26 La %26% compense par des rentrées.⟧ ⟦0,ici:83 Le %83% limite les fuites d''argent.⟧',
    PartieCorps = 'L''intestin grêle et le transit ; le cœur quand l''inquiétude des pertes l''agite.',
    Aliments = 'Mets coûteux et festins dispendieux, vins importés, plats commandés en trop.',
    Objets = 'Bourse percée, objets de luxe vite lassés, billets de jeu, cadeaux somptueux.'
WHERE numAstre = 10;

UPDATE ASTRES SET
    DescMeta = '⟦0 Beauté du printemps qui éveille le désir, la %11% offre un attrait qu''il faut savoir gouverner.⟧ ⟦0 Tourné vers l''autre avec délicatesse, il devient amour et art ; abandonné à lui-même, il se fane aussi vite que la fleur.⟧',
    Decription = '⟦0 Astre d''amour et de charme, la %11%, secondaire et faste, appartient au Bois ; la branche de l''année lui donne sa place.⟧ ⟦0 Elle donne le charme, la grâce, la séduction et le goût des relations ; elle favorise les rencontres, les arts et les métiers de l''apparence.⟧ ⟦0 Elle rend aimable, [attirant|attirante] et [recherché|recherchée], et fonde volontiers les unions sur l''attirance.⟧ \par ⟦mariage_entente+,autour:29+74 Quand %29% et %74% se tiennent dans son cercle, elle forme avec eux le trio des joies amoureuses et annonce fiançailles et mariages heureux.⟧ ⟦mariage_entente-,ici:67/87 Avec %67% ou %87%, le charme devient passion et l''on risque les excès ou les liaisons multiples.⟧ ⟦0,ici:24 La %24% en fait le charme [d''un artiste reconnu|d''une artiste reconnue].⟧ ⟦mariage_entente-,ici:32/25 %32% ou %25% ⟨apporte|apportent⟩ les scandales et les chagrins d''amour.⟧ ⟦mariage_entente-,ici:79 Avec le %79%, les amours sont déçues.⟧',
    PartieCorps = 'Le visage et le teint ; les yeux ; les organes de la séduction et de la fécondité.',
    Aliments = 'Pêches et fruits roses, vin de fleurs, pétales confits, douceurs de printemps.',
    Objets = 'Fleurs coupées, parfums, miroirs, bijoux, fards et soieries aux couleurs tendres.'
WHERE numAstre = 11;

UPDATE ASTRES SET
    DescMeta = '⟦0 Comme le manche de la Grande Ourse tourne dans le ciel, le %12% règle le passage des mois.⟧ ⟦0 Chaque chose a sa saison : c''est la discipline du temps qu''il impose, et sa sévérité, lorsqu''elle est juste, protège plus qu''elle ne blesse.⟧',
    Decription = '⟦0 Néfaste et de Feu, astre secondaire, le %12% se calcule par la branche de l''année, le mois et l''heure ; il préside au déroulement des mois dans l''étude d''une année.⟧ ⟦0 Il apporte une autorité sévère, le goût de l''ordre, une certaine rigidité et la solitude de celui qui commande.⟧ ⟦0 Son empreinte est stricte, exigeante envers soi comme envers autrui.⟧ \par ⟦0 Dans l''étude annuelle, le mois qu''il désigne est celui où s''ouvre le cycle des mois et où l''on juge la tonalité de l''année.⟧ ⟦0,ici:104/27 Avec %104% ou %27%, il renforce l''autorité.⟧ ⟦autorites-,ici:75/66 Avec %75% ou %66%, il annonce sanctions et responsabilités lourdes.⟧ ⟦0,ici:72/44 %72% et %44% ⟨adoucit|adoucissent⟩ sa rigueur.⟧',
    PartieCorps = 'Le cœur, qui bat la mesure du corps ; la nuque raidie ; la tension du sang.',
    Aliments = 'Repas pris à heure fixe, riz mesuré au boisseau, thé fort, mets amers.',
    Objets = 'Boisseau et mesures de grain, calendrier, balance, registres et cadrans.'
WHERE numAstre = 12;

UPDATE ASTRES SET
    DescMeta = '⟦0 Midi de la vie, l''%13% marque l''instant où la force ne peut plus croître.⟧ ⟦0 La plénitude appelle la mesure : qui sait se tenir au sommet sans vouloir monter encore garde longtemps sa vigueur, et qui force le pas hâte sa descente.⟧',
    Decription = '⟦0 Cinquième étape du cycle de longévité⦃flanc:33 , après la %33%⦄, l''%13% est un astre faste du Métal, de rang tertiaire.⟧ ⟦0 Il donne la pleine puissance, l''assurance, la vigueur et l''ambition, et porte à diriger, parfois jusqu''à l''autorité sans réplique.⟧ \par ⟦honneurs+,ici:104/69/27 Auprès de %104%, %69% ou %27%, il renforce le commandement et la réussite.⟧ ⟦fortune+,ici:111 Auprès du %111%, il favorise les finances.⟧ ⟦0,ici:32/16 Avec %32% ou %16%, la force se tourne en dureté et la chute suit l''excès.⟧ ⟦enfants+ Sur la descendance, il promet des enfants nombreux et vigoureux.⟧',
    PartieCorps = 'Les poumons et le souffle puissant ; la carrure, la poitrine, la voix forte.',
    Aliments = 'Viandes rôties, plats fortifiants, bouillons d''os, poivre et gingembre.',
    Objets = 'Couronne et bannière, trophées, armures, objets de métal poli.'
WHERE numAstre = 13;

UPDATE ASTRES SET
    DescMeta = '⟦0 Main qui dénoue ce que la terre retient, la %14% assure que chaque difficulté porte en elle sa sortie.⟧ ⟦0 Sa voie est celle du pardon des dettes : on se libère soi-même en lâchant ce qui ne nous appartient plus.⟧',
    Decription = '⟦0 Fixée par le mois de naissance, la %14% est un astre tertiaire yin de la Terre, bienfaisant⦃flanc:73 , qui fait couple avec la %73%, toujours dans le palais voisin⦄.⟧ ⟦0 Elle dénoue les difficultés matérielles, les litiges de terrains, de maisons et d''héritage, et tempère les effets des astres néfastes du palais.⟧ ⟦0 Son génie est l''arrangement : elle rend [conciliant|conciliante] et habile à trouver l''accord.⟧ \par ⟦0,autour:21,flanc:73 Avec le %21% dans son cercle et la %73% à son flanc, elle forme la triade de délivrance, qui atténue fortement maladies, procès et accidents.⟧ ⟦0,ici:54 Elle protège contre les excès du %54%.⟧ ⟦0,ici:15/16 Seule contre %15% et %16%, elle retient une partie des pertes sans les empêcher.⟧',
    PartieCorps = 'La rate et le ventre ; les chairs et les muscles, qui se relâchent quand la tension cède.',
    Aliments = 'Soupes de riz et de racines, patates douces, jujubes, miel de campagne.',
    Objets = 'Clés et verrous ouverts, titres de propriété, actes de conciliation, bornes de champs.'
WHERE numAstre = 14;

UPDATE ASTRES SET
    DescMeta = '⟦0 Avant toute création, il y a un vide : c''est lui que porte le %15%.⟧ ⟦0 Ce que l''on serre trop fort se dérobe, et le détachement devient la seule prise sûre.⟧ ⟦0 Sa voie passe souvent par la pensée, la foi ou l''invention, là où le vide devient espace de liberté.⟧',
    Decription = '⟦0 Placé par l''heure de naissance, le %15% est un astre secondaire yin du Feu, l''un des six néfastes.⟧ ⟦0 Il annonce les pertes soudaines, les projets qui s''évanouissent, les espoirs déçus et les efforts sans fruit.⟧ ⟦0,brillant Brillant au Tigre, au Serpent, au Singe et au Sanglier, il donne au contraire une pensée originale et des réussites soudaines, aussi promptes à paraître qu''à disparaître.⟧ \par ⟦fortune-,ici:16 Réuni à la %16%, sa compagne, il forme le couple de ruine le plus redouté : pertes d''argent, faillites, accidents.⟧ ⟦fortune-,ici:83/36 Il vide le trésor de %83% et %36% qui ⟨partage|partagent⟩ son palais.⟧ ⟦honneurs-,ici:4/59 Il ternit les honneurs de %4% et %59%.⟧ ⟦0,ici:79 Avec le %79%, il pousse à la vie spirituelle.⟧ ⟦0,ici:70 Avec le %70%, il fait [l''inventeur ou le chercheur|l''inventrice ou la chercheuse].⟧ ⟦0 Les astres majeurs brillants limitent ses effets⦃ici:104 , et le %104% plus encore⦄.⟧ ⟦0,ici:99/105 %99% ou %105% sur le même palais en ⟨annule|annulent⟩ une partie.⟧',
    PartieCorps = 'Le système nerveux et la tête : vertiges, évanouissements ; le cœur aux battements inégaux.',
    Aliments = 'Jeûnes et repas frugaux, eau claire, aliments creux et légers, riz soufflé.',
    Objets = 'Calebasses creuses, maisons vides, cloches de temple, ballons et bulles, bourses vides.'
WHERE numAstre = 15;

UPDATE ASTRES SET
    DescMeta = '⟦0 Feu qui dévore ce qui a été amassé, la %16% montre l''impermanence des biens.⟧ ⟦0 Ce qui ne se vole pas, le savoir et la vertu, devient alors la seule fondation solide, et l''épreuve détourne l''âme de la fortune pour la tourner vers ce qui dure.⟧',
    Decription = '⟦0 La %16% est un astre secondaire yang du Feu, du nombre des six néfastes, que l''heure de naissance situe.⟧ ⟦0 Elle annonce les pertes brutales, les vols, les revers de fortune, les incendies et les entreprises interrompues.⟧ ⟦0,brillant Brillante au Tigre, au Serpent, au Singe ou au Sanglier, elle donne l''audace, la hardiesse des entreprises risquées et des gains aussi rapides que fragiles.⟧ \par ⟦fortune-,ici:15 Avec le %15%, son compagnon, elle forme la plus forte des ruines, ressentie d''abord dans l''argent et dans la conduite même de la vie.⟧ ⟦accidents-,ici:28/35 Avec %28% ou %35%, les accidents par le feu sont à craindre.⟧ ⟦fortune-,ici:25 Avec l''%25%, les dettes s''accumulent.⟧ ⟦autorites-,ici:25 L''%25% à ses côtés mène aussi aux procès.⟧ ⟦0 Dans un palais que gouvernent deux astres majeurs brillants⦃ici:104/83 , ou auprès de %104% ou %83%⦄, elle se change en esprit d''entreprise.⟧ ⟦0,ici:72/44/14/73/21 %72%, %44%, %14%, %73% et %21% en ⟨diminue|diminuent⟩ les dommages.⟧',
    PartieCorps = 'Le sang et le cœur ; les brûlures ; les hémorragies et les plaies franches.',
    Aliments = 'Mets très épicés avalés à la hâte, viandes grillées au feu vif, alcools forts.',
    Objets = 'Couteaux et lames, allumettes et briquets, coffres forcés, dés et cartes de jeu.'
WHERE numAstre = 16;

UPDATE ASTRES SET
    DescMeta = '⟦0 Tendu au point où la terre s''achève, le filet des %17% est une épreuve de patience.⟧ ⟦0 Qui s''y débat s''y prend davantage ; qui attend en paix voit les mailles se relâcher d''elles-mêmes.⟧',
    Decription = '⟦0 Immobile, l''astre des %17%, tertiaire, yin, de la Terre et néfaste, se tient toujours au palais du Chien.⟧ ⟦0,face:80 Il se lit avec le %80%, qui occupe toujours en face le palais du Dragon.⟧ ⟦0 Il annonce les entraves, l''enfermement, les situations sans issue et les affaires qui piétinent.⟧ ⟦0 Là où il pèse, il faut longtemps lutter avant de se libérer.⟧ \par ⟦honneurs-,ici:104/93 Avec lui, %104% et %93% ⟨est dit pris|sont dits pris⟩ dans les filets du Ciel et de la Terre : l''autorité y est gênée par les circonstances.⟧ ⟦0,ici:69/45 Avec %69% ou %45% dans le palais, la force déchire les mailles.⟧ ⟦0,ici:21/73/14 %21%, %73% et %14% ⟨ouvre|ouvrent⟩ le filet.⟧ ⟦0 La persévérance finit par l''emporter.⟧',
    PartieCorps = 'Les jambes et les pieds, qui se sentent entravés ; la rate, les chairs lourdes.',
    Aliments = 'Mets enveloppés : raviolis, riz gluant en feuilles de bananier, pâtés en croûte.',
    Objets = 'Filets et nasses, cages et enclos, pièges, barrières et grilles.'
WHERE numAstre = 17;

UPDATE ASTRES SET
    DescMeta = '⟦0 Partager la peine d''autrui est son office : le %18% vient là où l''on pleure.⟧ ⟦0 Il apprend la compassion et la fidélité aux morts, car la tristesse honorée cesse de peser ; sa consolation passe par la présence plus que par les mots.⟧',
    Decription = '⟦0 Messager du deuil, astre tertiaire néfaste du Feu que la branche de l''année situe, le %18% annonce les nouvelles de deuil, les déplacements tristes, les visites de condoléances.⟧ ⟦0 Il donne aussi la parole facile, le goût des relations et un esprit qui se plaît à voyager.⟧ ⟦0 Son humeur est sociable et volubile, prompte à prendre parti.⟧ \par ⟦0,autour:60 Avec la %60%, toujours dans son trigone, il complète le groupe du deuil : les années qui les réveillent peuvent apporter la perte d''un proche ou des séparations.⟧ ⟦0,ici:82 Avec le %82%, il annonce des voyages au loin pour des raisons pénibles.⟧ ⟦0,ici:84 Le %84% adoucit ses nouvelles.⟧',
    PartieCorps = 'La gorge et la voix ; le cœur serré par le chagrin ; les poumons du soupir.',
    Aliments = 'Thé servi aux visiteurs, gâteaux de riz des cérémonies, fruits d''offrande.',
    Objets = 'Couronnes funéraires, bandeaux blancs, baguettes d''encens, bâton de voyageur.'
WHERE numAstre = 18;

UPDATE ASTRES SET
    DescMeta = '⟦0 Dans le secret, avant de renaître, la vie se prépare : c''est l''étape de la %19%.⟧ ⟦0 Le soin donné sans retour y trouve sa valeur, et nourrir autrui revient à se nourrir soi-même.⟧',
    Decription = '⟦0 La %19%, astre tertiaire et faste du Bois, clôt le cycle de longévité ⦃flanc:62+101 : elle vient après la %62% et précède la %101%⦄.⟧ ⟦0 Elle annonce une croissance protégée, une enfance entourée, et la faculté de prendre soin d''autrui.⟧ ⟦0 Elle est l''astre des enfants élevés par d''autres, adoptés ou confiés, et donne une nature protectrice, patiente, tournée vers l''éducation.⟧ \par ⟦0,ici:81/71 Avec %81% ou %71%, elle oriente vers les métiers de l''enfance, de l''éducation et des soins.⟧ ⟦0,flanc:101 Voisine de la %101%, qui la suit dans le cycle, elle annonce une vitalité qui se renouvelle sans cesse.⟧ ⟦0,ici:10/98 %10% et %98% ⟨affaiblit|affaiblissent⟩ ses ressources, mais la bienveillance demeure.⟧',
    PartieCorps = 'Le foie qui emmagasine le sang ; le sein nourricier ; la croissance des enfants.',
    Aliments = 'Lait et laitages, bouillie de riz, œufs, jeunes pousses, fruits tendres.',
    Objets = 'Berceaux, couvertures, biberons et jouets d''éveil, hamacs, livres d''enfance.'
WHERE numAstre = 19;

UPDATE ASTRES SET
    DescMeta = '⟦0 Une charge reçue laisse sa marque, et le %20% en est l''empreinte.⟧ ⟦0 L''autorité n''est légitime que si elle sert ; la confiance accordée s''honore, et l''on doit laisser une trace juste partout où l''on passe.⟧',
    Decription = '⟦0 Réglé sur le tronc de l''année, le %20%, astre tertiaire faste du Bois et l''un des astres des honneurs, annonce une fonction officielle, un emploi stable, un rang reconnu et souvent une belle demeure.⟧ ⟦0 Il donne de la dignité, le souci de sa réputation et le goût de l''administration.⟧ \par ⟦0,ici:27/93 Avec %27% et %93%, la fonction s''accompagne de pouvoir.⟧ ⟦revenus+,ici:26 Avec la %26%, la charge est bien rémunérée.⟧ ⟦0 Seul, il assure l''emploi plus que le pouvoir.⟧ ⟦honneurs-,ici:105 La %105% retarde la nomination.⟧',
    PartieCorps = 'Les mains, qui tiennent le sceau ; les tendons des poignets et des doigts.',
    Aliments = 'Repas de fonction, banquets officiels, thé d''accueil, fruits de saison bien présentés.',
    Objets = 'Sceaux et cachets, tampons officiels, résidence de fonction, écritoire de bureau.'
WHERE numAstre = 20;

UPDATE ASTRES SET
    DescMeta = '⟦0 Esprit qui délie, le %21% montre que le pardon libère d''abord celui qui pardonne.⟧ ⟦0 Sa sagesse consiste à ne pas nourrir les conflits et à ouvrir aux autres les portes qu''on nous a ouvertes.⟧',
    Decription = '⟦0 Protecteur, le %21% est un astre tertiaire faste du Bois ⦃ici:51 qui accompagne le %51% et, comme lui, suit la branche de l''année⦄.⟧ ⟦0 Il dénoue les difficultés, dissipe les conflits, apaise les procès et fait sortir des mauvais pas.⟧ ⟦0 Sa nature est conciliante, apte à la médiation et aux métiers qui règlent les différends.⟧ \par ⟦0,autour:14/73 Avec %14% ou %73% dans son cercle, il réunit les délivrances, qui allègent maladies, accidents et litiges.⟧ ⟦0,ici:75/54/55 Il tempère %75%, %54% et %55%.⟧ ⟦0,ici:25 Il réduit les dommages de l''%25%.⟧ ⟦0 Devant la maladie, il annonce la guérison par un bon remède ou un bon médecin⦃ici:95 , surtout avec le %95%⦄.⟧',
    PartieCorps = 'Le foie et la vésicule biliaire, qui libèrent la colère retenue ; les tendons qui se dénouent.',
    Aliments = 'Prunes aigrelettes, infusions de chrysanthème, herbes amères qui rafraîchissent le foie.',
    Objets = 'Clés, ciseaux qui coupent les liens, actes de grâce et de désistement, nœuds défaits.'
WHERE numAstre = 21;

UPDATE ASTRES SET
    DescMeta = '⟦0 La joie n''est pas un hasard mais une vertu, affirme le %22%.⟧ ⟦0 Elle naît de la gratitude pour les bonheurs simples et soigne ceux qui l''entourent, à condition de ne pas la confondre avec l''insouciance.⟧',
    Decription = '⟦0 Du cycle des lettrés, le %22%, astre tertiaire faste du Feu, annonce les fêtes, les bonnes nouvelles, les réjouissances familiales et les heureuses surprises.⟧ ⟦0 Son humeur est gaie et accueillante : il aime recevoir et sait mettre les autres à l''aise.⟧ \par ⟦0,ici:74/29 Avec %74% ou %29%, il annonce mariages et naissances heureuses.⟧ ⟦0,ici:60/3 Avec %60% ou %3%, il adoucit le deuil sans l''effacer.⟧ ⟦0 Sa gaieté pousse aux dépenses de fête, qui coûtent parfois plus qu''elles ne rapportent.⟧',
    PartieCorps = 'Le cœur joyeux et le teint coloré ; la langue et le rire ; la circulation du sang.',
    Aliments = 'Gâteaux de fête, riz gluant rouge, fruits confits, vin doux des réjouissances.',
    Objets = 'Lanternes rouges, pétards, guirlandes, cartes d''invitation, instruments de fête.'
WHERE numAstre = 22;

UPDATE ASTRES SET
    DescMeta = '⟦0 Sous le baldaquin où l''on honore le sacré se tient le %23%.⟧ ⟦0 L''art et la prière y ont une noblesse solitaire : on y cherche une beauté plus haute que le monde, au risque de s''en séparer par orgueil.⟧',
    Decription = '⟦0 Astre des lettres au Métal, tertiaire et faste, situé par la branche de l''année, le %23% donne le goût des arts, de la religion, de la philosophie, une élégance recherchée et une certaine solitude élevée.⟧ ⟦0 Il rend [raffiné, fier, parfois hautain|raffinée, fière, parfois hautaine], et attire vers les choses de l''esprit.⟧ \par ⟦0,ici:104 Auprès du %104%, il couvre l''empereur de son dais et renforce la dignité.⟧ ⟦0,ici:110/109/24 Avec %110%, %109% ou %24%, il favorise les lettres et les arts.⟧ ⟦0,face:52 Face à la %52%, il pousse vers la vie religieuse.⟧ ⟦0,ici:15 Avec le %15%, il conduit à la méditation, mais aussi à l''isolement si les liens familiaux sont faibles.⟧',
    PartieCorps = 'La peau et les pores ; le nez et les sinus ; les poumons, où la respiration se fait prière.',
    Aliments = 'Riz blanc parfumé, fleurs de lotus, thé de temple, mets végétariens présentés avec art.',
    Objets = 'Dais et ombrelles, baldaquins, étoffes brodées, instruments de culte, œuvres d''art.'
WHERE numAstre = 23;

UPDATE ASTRES SET
    DescMeta = '⟦0 Transformation de l''Eau en reflet, la %24% montre au monde ce que l''on est.⟧ ⟦0 Une réputation juste découle de l''étude et de la droiture ; mieux vaut préférer le mérite au renom, car le renom vient alors par surcroît.⟧ ⟦0 Un nom bien porté protège comme un talisman : c''est pourquoi cette lumière adoucit les malheurs qu''elle touche.⟧',
    Decription = '⟦0 Transformation de l''Eau, yang et secondaire, comptée aussi parmi les astres des lettres, la %24% change l''astre qu''elle touche en source de réputation : examens, diplômes, titres, distinctions et bonne presse.⟧ ⟦0 Elle a aussi la vertu de protéger : elle atténue les maladies et les malheurs du palais où elle se trouve.⟧ ⟦renommee+ On lui doit l''estime qui va aux gens cultivés, reconnus pour leur savoir.⟧ \par ⟦honneurs+,autour:26+27 Quand %26% et %27% la rejoignent dans son cercle, les trois transformations heureuses se répondent : promesse d''une réussite complète.⟧ ⟦etudes+,ici:110/109 Avec %110% et %109%, elle assure le succès aux concours.⟧ ⟦renommee+,ici:78/94 Avec %78% et %94%, la réputation qu''elle donne est soutenue par les puissants.⟧ ⟦0,face:25 Face à l''%25%, elle amortit ses coups.⟧ ⟦renommee-,ici:15/16 Avec %15% ou %16%, la renommée est éphémère.⟧ ⟦0,ici:99/105 Sous %99% ou %105%, elle se fait attendre.⟧',
    PartieCorps = 'Les reins et les oreilles ; le cerveau nourri par l''étude ; la chevelure.',
    Aliments = 'Poissons et fruits de mer raffinés, thé de lettré, gâteaux de lune des concours.',
    Objets = 'Diplômes, médailles et palmes, journaux et publications, tableau d''honneur, pinceau d''or.'
WHERE numAstre = 24;

UPDATE ASTRES SET
    DescMeta = '⟦0 L''Eau devient glace, et ce qui coulait se fige : ainsi agit l''%25%.⟧ ⟦0 Là où il se tient, l''âme est attachée, car l''empêchement révèle le désir.⟧ ⟦0 Regarder en face ses jalousies et ses peurs change l''entrave en connaissance de soi.⟧',
    Decription = '⟦0 Seule transformation néfaste, l''%25%, astre secondaire yin de l''Eau, apporte les soucis, les jalousies, les rumeurs, les empêchements et les regrets.⟧ ⟦0 Il obscurcit l''astre qu''il touche : les qualités de celui-ci se retournent en défauts.⟧ ⟦paix- Il rend [inquiet et méfiant|inquiète et méfiante].⟧ ⟦0 Il oblige à redoubler d''efforts pour être [reconnu|reconnue], mais forge aussi la ténacité et le scrupule.⟧ \par ⟦autorites-,ici:8 Avec la %8%, il annonce les querelles de paroles et les procès.⟧ ⟦0,ici:64,dechu:64 Avec le %64% déchu, il annonce les maux des yeux et les soucis liés au père.⟧ ⟦0,ici:63,dechu:63 Avec la %63% déchue, il annonce les maux des yeux et les soucis liés à la mère.⟧ ⟦renommee-,ici:66 Avec le %66%, les médisances deviennent publiques.⟧ ⟦0,ici:24 La %24% le tempère.⟧ ⟦0,ici:104/83 %104% et %83% le ⟨contient|contiennent⟩.⟧ ⟦0,ici:21/73/14 %21%, %73% et %14% en ⟨dissipe|dissipent⟩ une part.⟧ ⟦0,ici:99/105 Sous %99% ou %105%, son effet est coupé, et l''on dit alors que l''obstacle se retourne en avantage.⟧',
    PartieCorps = 'Les reins et la vessie ; les yeux quand il touche les astres de lumière ; les maux cachés.',
    Aliments = 'Eau stagnante, mets trop salés ou avariés, ce que l''on mange avec amertume.',
    Objets = 'Obstacles et barrières, lettres anonymes, dettes écrites, objets perdus puis retrouvés.'
WHERE numAstre = 25;

UPDATE ASTRES SET
    DescMeta = '⟦0 Quand la sève devient récolte, le Bois se fait fruit : c''est la %26%.⟧ ⟦0 L''abondance ne vit que si elle circule ; retenue, elle se gâte, partagée, elle revient, et la générosité attire la chance qu''aucun calcul n''obtient.⟧',
    Decription = '⟦0 Premier des bienfaits parmi les quatre transformations, astre secondaire yin du Bois et de la richesse, la %26% tourne vers le gain l''astre auquel elle s''attache : revenus, avantages, popularité, facilités matérielles.⟧ ⟦0 Elle attire les occasions et rend [aimé|aimée], habile à se créer des ressources.⟧ \par ⟦fortune+,ici:36 Avec le %36%, elle forme la double prospérité, promesse d''une fortune stable.⟧ ⟦0,ici:82 Avec le %82%, la richesse vient par les voyages et le commerce.⟧ ⟦0,ici:111/83 Avec %111% ou %83%, la richesse vient par la gestion et la finance.⟧ ⟦fortune-,ici:15/16 Elle redoute %15% et %16%, qui la ⟨dissipe|dissipent⟩.⟧ ⟦0,ici:99/105 %99% et %105% l''⟨arrête|arrêtent⟩.⟧ ⟦0,autour:25 L''%25% dans son cercle apporte les litiges d''argent.⟧',
    PartieCorps = 'Le foie et la vésicule ; les chairs pleines ; la bonne assimilation des aliments.',
    Aliments = 'Riz gluant aux haricots, porc laqué, fruits mûrs en abondance, vin de riz des récoltes.',
    Objets = 'Pièces de monnaie, greniers pleins, grappes de fruits, paniers d''abondance, lingots.'
WHERE numAstre = 26;

UPDATE ASTRES SET
    DescMeta = '⟦0 Ce qui croît se dresse et s''impose, comme le Bois devenu tronc : telle est l''%27%.⟧ ⟦0 Le pouvoir y est une responsabilité envers ceux qu''il couvre, et l''art qu''elle réclame est celui de commander sans écraser.⟧',
    Decription = '⟦0 Yang et du Bois, l''%27%, transformation de rang secondaire, donne du poids et du pouvoir à l''astre qu''elle rejoint : commandement, influence, capacité de décider et de faire obéir.⟧ ⟦0 Elle apporte la décision, l''ambition et l''habitude de prendre la direction des affaires.⟧ \par ⟦0,ici:104/69 Avec %104% ou %69%, elle donne le pouvoir réel.⟧ ⟦0,ici:111 Avec le %111%, elle donne l''autorité dans les finances.⟧ ⟦0,ici:8 Avec la %8%, elle donne l''autorité de la parole.⟧ ⟦honneurs+,autour:26+24 Avec %26% et %24% dans son cercle, la réussite est complète.⟧ ⟦0,ici:32/75 Avec %32% ou %75%, l''autorité devient dureté, et l''on s''expose aux conflits.⟧ ⟦0,ici:25 Avec l''%25%, elle expose aux luttes de pouvoir.⟧',
    PartieCorps = 'Les tendons et les muscles tendus ; le foie, qui gouverne la décision ; la mâchoire serrée.',
    Aliments = 'Viandes grillées, aliments acides et toniques, thé noir fort des matins d''action.',
    Objets = 'Sceptre et bâton de commandement, insignes de grade, bureau de direction, sceau de pouvoir.'
WHERE numAstre = 27;

UPDATE ASTRES SET
    DescMeta = '⟦0 Flamme soudaine, l''%28% purifie ou détruit selon la main qui le tient.⟧ ⟦0 La même énergie fait les colères et les éclairs de génie ; tout dépend de la maîtrise de l''impulsion, que l''âme la dirige ou la subisse.⟧',
    Decription = '⟦0 Des six néfastes, l''%28% est le plus ardent : astre secondaire yang du Feu et du Boisseau du Sud, il va de pair avec un feu plus sourd.⟧ ⟦0 Il apporte l''impulsivité, les colères, les accidents par le feu, les brûlures et les événements brusques.⟧ ⟦0,brillant Brillant, surtout dans les palais du printemps et de l''été, il donne une énergie hors du commun, le courage et des réussites rapides.⟧ ⟦accidents-,dechu Déchu, il rend irritable et expose aux blessures.⟧ \par ⟦0,ici:35 Réuni à l''%35%, son compagnon, il redouble ses éclats.⟧ ⟦0,ici:67 Avec le %67%, il scelle l''union de la flamme et du désir, promesse de fortune soudaine, souvent par l''audace ou la spéculation.⟧ ⟦accidents-,ici:32/9 Avec %32% ou %9%, les accidents sont à craindre.⟧ ⟦fortune-,ici:15/16 Avec %15% et %16%, les incendies et les pertes sont à craindre.⟧ ⟦0,ici:104/83 %104% et %83% ⟨tempère|tempèrent⟩ sa violence.⟧ ⟦0,ici:63 Avec la %63%, il s''apaise.⟧',
    PartieCorps = 'Le cœur et le sang ; les fièvres et les inflammations ; les brûlures de la peau.',
    Aliments = 'Piments et poivre, viandes grillées au charbon, mouton rôti, alcools qui chauffent.',
    Objets = 'Torches et braseros, pétards, poudre, fourneaux, briquets, armes à feu.'
WHERE numAstre = 28;

UPDATE ASTRES SET
    DescMeta = '⟦0 Oiseau des noces qui ne vit qu''en couple, le %29% parle d''union fidèle et de beauté offerte.⟧ ⟦0 L''amour y est un engagement autant qu''une grâce, et la grâce se garde par la fidélité.⟧',
    Decription = '⟦0 Astre d''amour réglé sur la branche de l''année, le %29% est un astre secondaire yin de l''Eau⦃face:74 , toujours face à la %74%⦄.⟧ ⟦0 Il annonce le mariage, les fiançailles, le bonheur amoureux, la beauté et la douceur des manières.⟧ ⟦0 Il dessine un visage gracieux, une nature aimable et des talents artistiques.⟧ \par ⟦0 Dans l''étude d''une année, il annonce pour les jeunes gens mariages et fiançailles⦃ici:22 , et le %22% les rend plus certains⦄.⟧ ⟦0 La même étude fait craindre le deuil d''un parent âgé quand les astres du deuil de l''année viennent à lui.⟧ ⟦0,ici:11 Avec la %11%, l''attrait est grand.⟧ ⟦0,ici:87 Avec la %87%, l''amour se mêle de passions troubles.⟧ ⟦0,ici:24 Avec la %24%, il donne la beauté reconnue des artistes.⟧',
    PartieCorps = 'Les reins et le sang de la femme ; le visage et les lèvres ; la fécondité.',
    Aliments = 'Gâteaux de noces, graines de lotus au sucre, thé des fiançailles, fruits rouges.',
    Objets = 'Robes de mariée, bijoux de noces, broderies de phénix, miroirs et peignes.'
WHERE numAstre = 29;

UPDATE ASTRES SET
    DescMeta = '⟦0 Aider sans se montrer : voilà la force de l''%30%.⟧ ⟦0 Service discret et loyauté en sont la voie, et la leçon vaut dans les deux sens : recevoir l''aide sans honte, la rendre sans compter.⟧',
    Decription = '⟦0 Placé par le mois, l''%30%, astre secondaire yin de l''Eau et du Boisseau du Nord, compte parmi les six favorables.⟧ ⟦0 Il apporte l''aide de l''entourage, le soutien discret des amis, des collaborateurs et des subordonnés, la souplesse et la diplomatie.⟧ ⟦0 Sa manière est serviable et conciliante : il sait s''entourer.⟧ \par ⟦aides+,autour:58 Avec l''%58%, son compagnon, dans son palais ou dans son cercle, il promet une vie soutenue par les autres et une réussite collective.⟧ ⟦0,ici:104 Auprès du %104%, il compose la cour de l''empereur.⟧ ⟦0,autour:58 La tradition veut que, touchant ensemble le palais du conjoint, l''%58% et lui annoncent un second attachement.⟧ ⟦aides-,ici:15/16 Avec %15% ou %16%, l''aide se retire au moment où on l''attend.⟧',
    PartieCorps = 'Les reins et la vessie ; le côté droit du corps ; le bras droit qui soutient.',
    Aliments = 'Plats partagés, soupes familiales, poissons et haricots cuisinés pour autrui.',
    Objets = 'Outils du second, carnet d''adresses, rampes et appuis, canne, bras de fauteuil.'
WHERE numAstre = 30;

UPDATE ASTRES SET
    DescMeta = '⟦0 La violence peut surgir du dehors ; le %31% en est la figure.⟧ ⟦0 Vigilance et sobriété en sont la parade : qui ne provoque pas la force attire moins ses coups, et la prudence vaut mieux qu''un courage téméraire.⟧',
    Decription = '⟦0 Astre de la violence subite, le %31%, tertiaire, néfaste et de Feu, suit la branche de l''année ; il annonce la violence, les vols, les agressions et les dangers imprévus.⟧ ⟦0 Il rend [vif, parfois emporté|vive, parfois emportée], et commande de fuir les situations risquées ; il donne aussi l''esprit de décision dans l''urgence.⟧ \par ⟦fortune-,ici:16 Avec la %16%, il aggrave les pertes par le vol.⟧ ⟦accidents-,ici:40 Avec le %40%, il annonce les dangers de route et les plaies qui saignent.⟧ ⟦accidents-,ici:75 Avec le %75%, il annonce les opérations chirurgicales.⟧ ⟦accidents+,ici:72/44/73/14 %72%, %44%, %73% et %14% l''⟨adoucit|adoucissent⟩ et ⟨détourne|détournent⟩ ses coups.⟧ ⟦0,majeur_brillant Un astre majeur lumineux règne ici, et sa portée reste limitée.⟧',
    PartieCorps = 'Le sang et les vaisseaux ; les plaies ouvertes ; le cœur pris d''effroi.',
    Aliments = 'Viandes saignantes, mets mangés debout et à la hâte, boissons fortes.',
    Objets = 'Poignards, serrures forcées, masques, objets volés, barreaux.'
WHERE numAstre = 31;

UPDATE ASTRES SET
    DescMeta = '⟦0 Pointe du Métal qui perce, le %32% pose la question de la droiture au combat.⟧ ⟦0 Mise au service d''une cause juste, la force devient héroïsme ; au service de l''orgueil, blessure.⟧ ⟦0 Tout l''apprentissage consiste à savoir où diriger son tranchant.⟧',
    Decription = '⟦0 Lame des six néfastes, le %32% est un astre secondaire yang du Métal, du Boisseau du Nord.⟧ ⟦0,flanc:36 Il suit immédiatement le %36%, dont il garde un flanc ; son pendant, l''astre qui retient quand lui fonce, garde le flanc opposé.⟧ ⟦0 Il apporte le courage, l''esprit de compétition, la franchise brutale, mais aussi les rivalités, les blessures et les opérations.⟧ ⟦0,brillant Brillant dans les quatre palais de la Terre, il fait [un chef militaire, un chirurgien, un sportif|une cheffe militaire, une chirurgienne, une sportive].⟧ ⟦accidents-,dechu Déchu dans les palais du Rat, du Chat, du Cheval et du Coq, il expose aux accidents et aux conflits.⟧ \par ⟦0,dechu Au Cheval, où il est déchu, on le dit « l''épée sur la tête du cheval » : gloire militaire et danger à la fois.⟧ ⟦0,ici:69/75 Avec %69% ou %75%, il donne une énergie guerrière, dangereuse sans astres favorables.⟧ ⟦0,ici:27 Avec l''%27%, l''autorité devient redoutable.⟧ ⟦accidents-,ici:28/35 Avec %28% ou %35%, les accidents se multiplient.⟧ ⟦0,ici:104/83 %104% et %83% le ⟨soumet|soumettent⟩ et en ⟨fait|font⟩ une force d''action.⟧',
    PartieCorps = 'La tête et le visage, les yeux ; la peau et les cicatrices ; les os brisés.',
    Aliments = 'Mouton et chèvre, viandes coupées au couteau, épices piquantes, aliments crus.',
    Objets = 'Épées, couteaux de chirurgien, armes, cornes, outils tranchants, médailles sportives.'
WHERE numAstre = 32;

UPDATE ASTRES SET
    DescMeta = '⟦0 Devenir adulte, c''est répondre de ses actes.⟧ ⟦0 La %33% est cette maturité qui accepte le poids du monde, et la dignité s''y trouve dans la responsabilité assumée plutôt que dans le titre.⟧',
    Decription = '⟦0 Quatrième étape du cycle de longévité⦃flanc:53+13 , entre la %53% et l''%13%⦄, la %33%, astre tertiaire faste du Métal, annonce la maturité, l''accès aux responsabilités, la prise d''un poste ou d''une fonction.⟧ ⟦0 Elle rend [sérieux|sérieuse], capable de mener, et l''assurance croît avec l''âge.⟧ \par ⟦honneurs+,ici:27/20 Avec %27% ou %20%, elle annonce une promotion.⟧ ⟦honneurs+,ici:104/93 Avec %104% ou %93%, elle annonce des responsabilités publiques.⟧ ⟦0,ici:15/16 Avec %15% ou %16%, la charge devient fardeau.⟧ ⟦collaborateurs+,ici:58/30 %58% et %30% ⟨apporte|apportent⟩ les collaborateurs qui rendent la charge légère.⟧',
    PartieCorps = 'Les poumons et le souffle régulier ; les épaules qui portent ; la peau mûrie.',
    Aliments = 'Repas de travail, riz et poulet bouilli, légumes piquants, thé de réunion.',
    Objets = 'Clés de bureau, registres de service, insignes de fonction, serviette de cuir.'
WHERE numAstre = 33;

UPDATE ASTRES SET
    DescMeta = '⟦0 Feu intérieur caché sous une apparence froide, l''%34% est l''astre de la droiture éprouvée.⟧ ⟦0 Le désir et la loi s''y livrent bataille : entre la pureté et la passion, l''âme doit choisir, et sa grandeur tient à la justice rendue à soi-même autant qu''aux autres.⟧',
    Decription = '⟦0 Majeur, yin, néfaste par nature, l''%34% appartient au Feu, au Boisseau du Nord et à la première série des astres majeurs ; il gouverne la droiture, l''ambition, le sens de la justice et de la règle ; la tradition l''appelle aussi astre prisonnier, et second astre de la séduction.⟧ ⟦0,brillant Brillant, il fait [l''homme de loi, l''officier, le fonctionnaire intègre|la femme de loi, l''officière, la fonctionnaire intègre], un caractère ferme et courageux.⟧ ⟦autorites-,dechu Déchu, il apporte la dureté, les procès, les entraves et les passions qui conduisent aux ennuis.⟧ ⟦sante-,dechu Tombé, il expose aussi aux maladies du sang.⟧ \par ⟦autorites-,ici:67 Avec le %67%, surtout au Serpent ou au Sanglier, il annonce les excès, les liaisons dangereuses et le risque de prison.⟧ ⟦0,ici:69 Avec %69%, il donne la réussite militaire ou technique.⟧ ⟦0,ici:45 Avec le %45%, il mène à des entreprises audacieuses et à des revers.⟧ ⟦0,ici:83/93 Avec %83% ou %93%, il est tempéré et devient probité.⟧ ⟦0,ici:75 Avec le %75%, il fait [le juge ou le policier|la juge ou la policière], mais aussi [le justiciable|la justiciable].⟧ ⟦autorites-,ici:25 Avec l''%25%, les litiges s''aggravent.⟧ ⟦0,ici:26 La %26% le change en habileté commerciale.⟧',
    PartieCorps = 'Le cœur et le sang ; les vaisseaux ; les organes génitaux et les maladies du sang.',
    Aliments = 'Viande de mouton, abricots, aliments amers et rouges, thé fort sans sucre.',
    Objets = 'Codes et recueils de lois, menottes, uniformes, armes de service, sceaux de justice.'
WHERE numAstre = 34;

UPDATE ASTRES SET
    DescMeta = '⟦0 Feu couvé qui gronde sans flamme, l''%35% montre que la rancune brûle d''abord celui qui la garde.⟧ ⟦0 Faire sonner clair ce que l''on tait change cette force sourde en vigilance.⟧',
    Decription = '⟦0 Versant yin du feu des six néfastes, l''%35% est un astre secondaire de Feu rattaché au Boisseau du Sud.⟧ ⟦0 Il apporte les tensions intérieures, les rancunes, les inquiétudes, les accidents soudains et les nouvelles qui frappent comme un coup de cloche.⟧ ⟦0,brillant Brillant dans les palais printaniers et estivaux, il donne l''ardeur, la ténacité et le sens de l''alerte.⟧ ⟦sante-,dechu Déchu, il ronge la santé nerveuse.⟧ \par ⟦0,ici:28 Réuni à l''%28%, son compagnon, il en prolonge les éclats par une braise qui couve.⟧ ⟦0,ici:67 Avec le %67%, il annonce des gains imprévus, plus discrets que ceux qu''apporte le feu ardent.⟧ ⟦0,ici:32/9 Avec %32% ou %9%, il aggrave les conflits.⟧ ⟦fortune-,ici:15/16 Avec %15% ou %16%, les pertes sont brutales.⟧ ⟦paix-,ici:25 Avec l''%25%, les ressentiments s''installent.⟧ ⟦0,ici:104/83/63 %104%, %83% et %63% l''⟨apaise|apaisent⟩.⟧',
    PartieCorps = 'Le cœur et les nerfs ; les oreilles qui bourdonnent ; les brûlures internes.',
    Aliments = 'Mets épicés mijotés, gingembre confit, alcool de serpent, piments séchés.',
    Objets = 'Cloches et clochettes, sirènes, réveils, charbons couvants, lampes à huile.'
WHERE numAstre = 35;

UPDATE ASTRES SET
    DescMeta = '⟦0 La Terre qui garde : ainsi se comprend le %36%.⟧ ⟦0 La richesse véritable y est une réserve pour les jours difficiles et un devoir envers les siens ; la prudence, loin d''être avarice, devient une forme de bonté.⟧',
    Decription = '⟦0 Astre de la richesse que le tronc de l''année situe, le %36% est un astre secondaire, de Terre et du Boisseau du Nord.⟧ ⟦0,flanc:32+9,ici:2 Flanqué du %32% et du %9%, il ouvre le cycle des lettrés avec le %2%, qui se tient à ses côtés.⟧ ⟦0 Il donne l''épargne, la richesse accumulée, la prudence, la protection et la longévité.⟧ ⟦0 Il rend économe, [réservé|réservée], parfois solitaire, et fait bâtir patiemment.⟧ \par ⟦fortune+,ici:26 Avec la %26%, il forme la double prospérité, gage d''une fortune qui s''accumule.⟧ ⟦0,ici:82 Avec le %82%, la rencontre du cheval et des biens annonce des gains par le mouvement et le commerce.⟧ ⟦fortune+,ici:83 Avec le %83%, il remplit le trésor.⟧ ⟦0,ici:111 Auprès du %111%, il soutient les finances que celui-ci conduit.⟧ ⟦fortune-,ici:15/16 Il redoute %15% et %16%, qui ⟨vide|vident⟩ ce qu''il garde.⟧ ⟦0,ici:99/105 Sous %99% ou %105%, ses réserves restent bloquées.⟧ ⟦0 Flanqué des deux astres néfastes, il rend parfois [méfiant et isolé|méfiante et isolée].⟧',
    PartieCorps = 'La rate et l''estomac ; les chairs fermes ; la bouche, qui goûte avec mesure.',
    Aliments = 'Riz de réserve, jujubes séchés, bœuf braisé, mauve et légumes doux, miel.',
    Objets = 'Coffres et coffres-forts, greniers, tirelires, livrets d''épargne, jarres scellées.'
WHERE numAstre = 36;

UPDATE ASTRES SET
    DescMeta = '⟦0 Bienveillance de la puissance, la %37% grandit la force en la faisant protéger.⟧ ⟦0 L''aide reçue répond à l''aide donnée, et la chaîne des bienfaits ne se rompt pas tant qu''on l''entretient.⟧',
    Decription = '⟦0 L''une des quatre vertus, la %37% est un astre tertiaire protecteur de l''Eau, placé selon la branche de l''année.⟧ ⟦0 Elle apporte la protection, la bienveillance, l''aide obtenue au bon moment et une bonne moralité.⟧ ⟦0 Sa droiture se voit dans la charité, qui lui vaut l''estime des proches.⟧ \par ⟦0 Avec les trois autres vertus, elle forme une chaîne protectrice qui adoucit les astres néfastes du palais.⟧ ⟦0,flanc:3 Voisine du %3%, elle atténue les deuils qu''il annonce.⟧ ⟦0,ici:75 Avec le %75%, elle atténue les procès.⟧ ⟦0 Seule, elle reste discrète et agit surtout comme protection.⟧',
    PartieCorps = 'Les reins, force du dragon ; la colonne vertébrale ; les oreilles.',
    Aliments = 'Soupes de poisson, haricots noirs, châtaignes, eau de source.',
    Objets = 'Talismans au dragon, statuettes protectrices, amulettes de jade, fontaines.'
WHERE numAstre = 37;

UPDATE ASTRES SET
    DescMeta = '⟦0 Le dragon se repose dans l''eau avant de s''élever : le %38% est ce temps de préparation.⟧ ⟦0 Calme et étude y font naître la réussite, et l''honneur apparaît comme la floraison d''une longue gestation.⟧',
    Decription = '⟦0 Astre yang de l''Eau, secondaire et voué aux lettres, le %38% suit la branche de l''année ⦃autour:51 et se lit avec le %51%⦄.⟧ ⟦0 Il promet les honneurs, la réussite aux examens, les naissances heureuses et le bien-être de la maison.⟧ ⟦0 Il donne une belle allure, l''intelligence et le goût de l''élégance.⟧ \par ⟦0,ici:51 Réuni au %51%, il forme le couple du dragon et du phénix : talents, diplômes, honneurs et mariages brillants.⟧ ⟦etudes+,ici:24/110 Avec %24% et %110%, il promet la réussite aux concours.⟧ ⟦0,ici:24/110 La même rencontre annonce des enfants doués.⟧ ⟦0,ici:25/9 Avec %25% ou %9%, il annonce des troubles de l''ouïe.⟧ ⟦0,ici:15 Avec le %15%, il annonce des honneurs sans lendemain.⟧',
    PartieCorps = 'Les oreilles et l''ouïe ; les reins ; les eaux du corps et la fertilité.',
    Aliments = 'Poissons d''étang, crevettes, graines de lotus, soupes claires, châtaignes d''eau.',
    Objets = 'Bassins et fontaines, vases de porcelaine, aquariums, ornements au dragon.'
WHERE numAstre = 38;

UPDATE ASTRES SET
    DescMeta = '⟦0 Vigueur mise au service d''un maître, l''%39% sait que la force sans discipline s''épuise.⟧ ⟦0 Sa valeur tient au service, à la loyauté et à la maîtrise de son propre corps.⟧ ⟦0 Le corps y devient un instrument qu''on accorde, non une arme qu''on brandit.⟧',
    Decription = '⟦0 Second du cycle des lettrés, l''%39%, astre tertiaire faste du Feu, apporte la force physique, l''endurance, la puissance d''action et le goût de l''effort.⟧ ⟦sante+ Il donne une constitution robuste.⟧ ⟦0 Il rend [actif, doué|active, douée] pour les sports, les métiers physiques ou la défense.⟧ \par ⟦0,flanc:36 Voisin constant du %36%, il en garde les biens.⟧ ⟦0,ici:104 Auprès du %104%, il protège et sert l''autorité.⟧ ⟦accidents-,ici:32/69 Avec %32% ou %69%, la force devient violence, et l''on s''expose aux combats.⟧ ⟦0,ici:27 Avec l''%27%, il donne l''autorité sur les hommes.⟧ ⟦0,ici:15/16 %15% et %16% ⟨gaspille|gaspillent⟩ sa vigueur.⟧',
    PartieCorps = 'Le cœur robuste et le sang chaud ; les muscles ; la poitrine.',
    Aliments = 'Viandes grillées, mouton, millet, aliments énergétiques des efforts physiques.',
    Objets = 'Haltères et poids, armes de garde, outils de force, brancards, armures.'
WHERE numAstre = 39;

UPDATE ASTRES SET
    DescMeta = '⟦0 L''eau s''écoule et ne revient pas : le %40% invite à la prudence devant tout ce qui fuit, le sang, le temps, l''argent.⟧ ⟦0 Respecter les passages et ne pas défier le courant, voilà sa sagesse.⟧',
    Decription = '⟦0 Le %40%, eau néfaste et astre tertiaire que règle le tronc de l''année, annonce les dangers des voyages et des eaux, les noyades et les pertes de sang.⟧ ⟦0,femme Pour une femme, il fait aussi craindre des couches difficiles.⟧ ⟦0 Il pousse au mouvement, parfois à l''imprudence, et invite à se garder des risques de route.⟧ \par ⟦accidents-,ici:31 Avec le %31%, il annonce les blessures de route.⟧ ⟦accidents-,autour:82 Sous le regard du %82%, les voyages deviennent dangereux.⟧ ⟦accidents-,ici:45 Avec le %45%, ce sont les accidents d''eau qui menacent.⟧ ⟦0,ici:95/21 %95% et %21% ⟨limite|limitent⟩ les pertes de sang.⟧ ⟦accidents+,ici:72 Avec la %72%, les déplacements se font sans dommage.⟧',
    PartieCorps = 'Le sang et les règles ; les reins et la vessie ; les écoulements du corps.',
    Aliments = 'Soupes de sang, boudins, eau-de-vie, coquillages crus, boissons glacées.',
    Objets = 'Barques et radeaux, ponts, seaux, robinets, bandages.'
WHERE numAstre = 40;

UPDATE ASTRES SET
    DescMeta = '⟦0 Étoile qui veille chaque saison sur les concours, l''astre des %41% renouvelle l''intelligence d''année en année.⟧ ⟦0 Sa faveur ne se garde qu''en restant élève toute sa vie.⟧ ⟦0 Le savoir d''hier ne suffit pas à l''épreuve de demain, et l''étude est un chemin qui ne se referme pas.⟧',
    Decription = '⟦0 Réglé par le tronc de l''année, l''astre des %41%, tertiaire, faste, du Feu et des lettres, favorise la réussite intellectuelle, les examens, les publications et les démarches écrites.⟧ ⟦0 Il signale, dans l''étude d''une année, le palais où l''esprit s''éveille et où l''étude porte ses fruits.⟧ \par ⟦etudes+,ici:110/109/24 Avec %110%, %109% et %24%, il annonce le succès aux concours et les diplômes obtenus.⟧ ⟦0,ici:38/51 Avec %38% et %51%, il ajoute les honneurs.⟧ ⟦0,ici:25 Avec l''%25%, il expose aux erreurs de copie et aux critiques.⟧ ⟦etudes-,ici:15/16 %15% et %16% ⟨rend|rendent⟩ l''effort moins fructueux.⟧',
    PartieCorps = 'Le cœur, siège de l''esprit ; la langue qui récite ; les yeux fatigués par la lecture.',
    Aliments = 'Thé vert des veilles, gâteaux de riz des candidats, abricots secs, noix.',
    Objets = 'Copies d''examen, manuels, almanachs, calendriers d''étude, pinceaux neufs.'
WHERE numAstre = 41;

UPDATE ASTRES SET
    DescMeta = '⟦0 La vie se retire dans la terre pour s''y conserver : c''est l''étape du %42%.⟧ ⟦0 Mémoire des ancêtres et valeur de ce qui est mis en réserve s''y rejoignent, et rien ne se perd de ce qui a été bien gardé.⟧',
    Decription = '⟦0 Neuvième étape du cycle de longévité, le %42%, astre tertiaire néfaste de la Terre, occupe toujours l''un des quatre palais de la Terre.⟧ ⟦0 Il signifie ce qui est mis en réserve : l''épargne, les secrets, les héritages, la fin d''un cycle et le lien avec les ancêtres.⟧ ⟦0 Il rend [réservé|réservée] et économe.⟧ ⟦reussite- La réussite vient tard mais dure.⟧ \par ⟦heritage+,ici:83/36 Avec %83% ou %36%, il annonce un patrimoine transmis.⟧ ⟦heritage_garde+,ici:83/36 Sous la garde de %83% ou %36%, les biens reçus sont bien conservés.⟧ ⟦fortune+,ici:67/111 Avec %67% ou %111%, il favorise l''accumulation.⟧ ⟦0,ici:3/60 Avec %3% ou %60%, il rappelle les deuils.⟧ ⟦fortune-,ici:15/16 Avec %15% et %16%, les réserves se perdent.⟧ ⟦0 Les tombes des ancêtres, bien entretenues, en font une protection.⟧',
    PartieCorps = 'La rate et l''estomac qui retiennent ; le ventre ; les chairs lourdes.',
    Aliments = 'Conserves, salaisons, riz de réserve, légumes saumurés, racines gardées en cave.',
    Objets = 'Urnes, caveaux, coffres fermés, archives, jarres enterrées, stèles.'
WHERE numAstre = 42;

UPDATE ASTRES SET
    DescMeta = '⟦0 Nu et sans défense, l''enfant touche le monde pour la première fois : telle est l''image du %43%.⟧ ⟦0 Pudeur et maîtrise des sens y sont à conquérir, car le désir qui s''éveille ne connaît pas encore ses limites ; il faut apprendre à se vêtir de vertu.⟧',
    Decription = '⟦0 Deuxième étape du cycle de longévité et astre d''amour, le %43%, tertiaire néfaste de l''Eau, signifie la jeunesse insouciante, les désirs, la coquetterie, le goût des plaisirs et une certaine dissipation.⟧ ⟦0 Il rend [attirant, soucieux|attirante, soucieuse] de son apparence, [changeant|changeante] dans ses attachements.⟧ \par ⟦0,ici:11/87 Avec %11% ou %87%, il accentue la séduction et les aventures.⟧ ⟦0,ici:67 Avec le %67%, il accentue le goût des plaisirs.⟧ ⟦0,ici:29/74 Avec %29% ou %74%, l''attirance mène au mariage.⟧ ⟦0,ici:23/24 %23% et %24% le ⟨tourne|tournent⟩ vers les arts et la beauté.⟧ ⟦0,ici:72/44 %72% et %44% le ⟨tourne|tournent⟩ vers la retenue.⟧',
    PartieCorps = 'Les reins et les organes de la fécondité ; la peau baignée ; les humeurs du corps.',
    Aliments = 'Fruits d''eau, soupes légères, boissons sucrées, friandises de la jeunesse.',
    Objets = 'Baignoires et bains publics, savons, serviettes, parfums, vêtements à la mode.'
WHERE numAstre = 43;

UPDATE ASTRES SET
    DescMeta = '⟦0 Bonté douce qui protège la nuit, la %44% est la compassion discrète des mères et des femmes sages.⟧ ⟦0 Pardonner et guérir par la patience, telle est sa voie.⟧ ⟦0 Comme la lune éclaire sans brûler, elle soigne sans bruit.⟧',
    Decription = '⟦0 Protectrice et yin, la %44% est un astre tertiaire du Feu, l''une des quatre vertus.⟧ ⟦0 Elle apporte la bonté, la protection dans les épreuves, l''aide des femmes et des personnes âgées, et une conduite morale.⟧ ⟦0 Elle donne douceur, tact et bienveillance.⟧ \par ⟦0,autour:72 Avec la %72%, qui lui répond toujours en trigone, elle unit les deux vertus, ce qui dissout une grande part des malheurs.⟧ ⟦mariage_entente+,autour:72 L''union des deux vertus favorise aussi un mariage heureux.⟧ ⟦0,ici:75/25 Elle adoucit %75% et %25%.⟧ ⟦0,ici:63,brillant:63 Avec la %63% brillante, elle désigne une mère ou une épouse protectrice.⟧',
    PartieCorps = 'Le cœur apaisé ; le sang des femmes ; le sommeil de la nuit.',
    Aliments = 'Gâteaux de lune, thé au jasmin, soupes douces, riz au lait de coco.',
    Objets = 'Lanternes de la mi-automne, miroirs ronds, chapelets, couvertures tissées.'
WHERE numAstre = 44;

UPDATE ASTRES SET
    DescMeta = '⟦0 Avant-garde qui ouvre la route en renversant l''ancien ordre, le %45% incarne la loi du changement.⟧ ⟦0 Rien ne se bâtit sans démolir d''abord ; encore faut-il transformer sans ravager, et reconstruire avec ce que la tempête a laissé.⟧',
    Decription = '⟦0 Astre d''avant-garde, le %45% appartient à l''Eau : majeur, yin et néfaste, il relève du Boisseau du Nord comme de la seconde famille des astres majeurs, et gouverne les changements radicaux, la destruction suivie de reconstruction, l''esprit pionnier, l''indépendance et l''audace.⟧ ⟦0,brillant Brillant, notamment au Rat et au Cheval où il est dit « astre héroïque au temple », il fait [le chef, l''entrepreneur, le soldat, le réformateur|la cheffe, l''entrepreneuse, la soldate, la réformatrice], et une vie aux renversements féconds.⟧ ⟦0,dechu Déchu, il apporte l''instabilité, les ruptures, le gaspillage, les querelles familiales et les accidents.⟧ \par ⟦0,ici:104 Avec le %104%, il forme l''alliance de l''empereur et de l''avant-garde : autorité mêlée de rébellion.⟧ ⟦0,ici:34 Avec l''%34%, les entreprises sont hardies mais les revers nombreux.⟧ ⟦fortune-,ici:111 Avec le %111%, les finances connaissent hauts et bas.⟧ ⟦etudes-,ici:110/109 Avec %110% et %109%, il est dit que le lettré se noie : carrière intellectuelle contrariée et dangers de l''eau.⟧ ⟦0,ici:26/27/36 %26%, %27% et %36% le ⟨fixe|fixent⟩ et en ⟨fait|font⟩ un bâtisseur.⟧ ⟦0,ici:32/28/15 %32%, %28% et %15% le ⟨rend|rendent⟩ dévastateur.⟧',
    PartieCorps = 'Les reins et la vessie ; le sang et les règles ; les os brisés ; les oreilles.',
    Aliments = 'Fruits de mer, porc, soja et haricots, mets salés, plats de campagne partagés en troupe.',
    Objets = 'Pioches et outils de démolition, bateaux, armes anciennes, objets cassés puis réparés.'
WHERE numAstre = 45;

UPDATE ASTRES SET
    DescMeta = '⟦0 Par la fêlure passe l''épreuve, et la %46% invite à regarder les petites fissures avant qu''elles ne deviennent ruptures.⟧ ⟦0 Réparer plutôt que jeter : c''est tout son conseil.⟧',
    Decription = '⟦0 Fêlure du ciel réglée par la branche de l''année, la %46% est un astre tertiaire néfaste du Feu qui annonce les choses cassées, les projets interrompus, les paroles blessantes et les dépenses de réparation.⟧ ⟦0 Elle rend [impatient, prompt|impatiente, prompte] à rompre, et aiguise la parole jusqu''à la blessure.⟧ \par ⟦0,ici:45 Avec le %45%, les ruptures se multiplient.⟧ ⟦0,ici:8 Avec la %8%, les paroles détruisent les liens.⟧ ⟦fortune-,ici:10 Avec la %10%, les dépenses imprévues s''accumulent.⟧ ⟦0,autour:21/73 %21% et %73%, dans son cercle, en ⟨limite|limitent⟩ les effets.⟧ ⟦0,ici:70 Le %70% aide à réparer ce qui s''est brisé.⟧',
    PartieCorps = 'Le cœur qui se serre ; les fractures ; les dents cassées.',
    Aliments = 'Biscuits croquants, mets brûlés, vaisselle que l''on brise aux fêtes.',
    Objets = 'Vaisselle cassée, verre brisé, outils de réparation, colle et ficelle.'
WHERE numAstre = 46;

UPDATE ASTRES SET
    DescMeta = '⟦0 Plus vite que la vérité vole la rumeur : la %47% en est l''image.⟧ ⟦0 Prudence dans la parole et paix devant l''injustice en sont les remèdes ; la médisance sans réponse retombe d''elle-même.⟧',
    Decription = '⟦0 Septième du cycle des lettrés, la %47%, astre tertiaire néfaste du Feu, annonce les médisances, les rumeurs, les accusations légères et les querelles de voisinage.⟧ ⟦0 Elle donne aussi la vitesse et l''agilité : on la reconnaît à une allure vive, prompte, parfois bavarde.⟧ \par ⟦honneurs+,ici:3 Avec le %3%, la tradition dit que le tigre prend des ailes : réussite rapide dans les carrières d''autorité.⟧ ⟦renommee-,ici:3 La même rencontre expose aussi aux attaques.⟧ ⟦autorites-,ici:8/25 Avec %8% ou %25%, les rumeurs deviennent procès.⟧ ⟦renommee+,ici:24/72 %24% et %72% ⟨protège|protègent⟩ la réputation.⟧',
    PartieCorps = 'Le cœur agité ; la langue ; les jambes promptes à la course.',
    Aliments = 'Mets grillés sur le pouce, oiseaux rôtis, plats épicés de marché.',
    Objets = 'Plumes et ailes, messages anonymes, journaux à scandales, cerfs-volants.'
WHERE numAstre = 47;

UPDATE ASTRES SET
    DescMeta = '⟦0 Parole du souverain qui élève, le %48% fait de l''honneur reçu une obligation envers ceux qui n''en ont pas.⟧ ⟦0 Le titre se porte comme un service.⟧ ⟦0 Un rang conféré se mérite encore après qu''on l''a reçu.⟧',
    Decription = '⟦0 Astre tertiaire de la Terre, yin et faste, que fixe l''heure de naissance, le %48% compte parmi les honneurs.⟧ ⟦0 Il annonce les distinctions, les titres, les nominations et les récompenses officielles.⟧ ⟦0 Il attache à la réputation et à la reconnaissance publique.⟧ \par ⟦honneurs+,autour:65 Avec le %65%, son voisin de trigone de toujours, il forme le couple des décrets et des maîtres : promotion, prix, titres honorifiques.⟧ ⟦0,ici:27/20 Avec %27% et %20%, l''honneur s''accompagne de pouvoir.⟧ ⟦renommee+,ici:24 Avec la %24%, il gagne une renommée durable.⟧ ⟦honneurs-,ici:99/105 %99% et %105% ⟨retarde|retardent⟩ les décrets attendus.⟧',
    PartieCorps = 'La rate et l''estomac ; la bouche qui prononce ; les lèvres.',
    Aliments = 'Banquets de remise de titres, riz parfumé, jujubes, gâteaux de mérite.',
    Objets = 'Décrets et brevets, rouleaux scellés, médailles, diplômes encadrés.'
WHERE numAstre = 48;

UPDATE ASTRES SET
    DescMeta = '⟦0 L''ennemi qu''on ne voit pas est parfois celui que l''on porte en soi : voilà le secret des %49%.⟧ ⟦0 La lucidité commence par ses propres intentions cachées, avant de soupçonner celles des autres.⟧',
    Decription = '⟦0 Onzième du cycle des lettrés, l''astre des %49%, néfaste, du Feu et tertiaire, annonce les trahisons, les embûches, les ennemis dissimulés et les coups bas.⟧ ⟦0 Il rend [méfiant, secret|méfiante, secrète], habile à la stratégie.⟧ \par ⟦0,ici:25/8 Avec %25% ou %8%, les intrigues se multiplient.⟧ ⟦0,flanc:32 Voisin du %32%, il rend les attaques ouvertes.⟧ ⟦collaborateurs- Parmi les proches, il signale des collaborateurs peu sûrs.⟧ ⟦0,ici:72/44 %72% et %44% ⟨déjoue|déjouent⟩ les pièges.⟧ ⟦collaborateurs+,ici:58/30 %58% et %30% ⟨apporte|apportent⟩ des alliés fidèles.⟧',
    PartieCorps = 'Le cœur et les vaisseaux ; les maladies qui couvent sans signe.',
    Aliments = 'Mets farcis et plats dont on ignore la composition, boissons servies par autrui.',
    Objets = 'Embuscades et abris, armes dissimulées, lettres secrètes, passages dérobés.'
WHERE numAstre = 49;

UPDATE ASTRES SET
    DescMeta = '⟦0 Né du mérite des ancêtres, le bonheur de la %50% est un héritage qui se cultive.⟧ ⟦0 On y reçoit ce que d''autres ont semé, et l''on sème à son tour pour ceux qui viendront.⟧',
    Decription = '⟦0 De Terre et de bon augure, la %50%, astre tertiaire, se range parmi les quatre vertus protectrices ; réglée par la branche de l''année, elle apporte un bonheur tranquille, la bienveillance, la protection des ancêtres et une conduite honnête.⟧ ⟦paix+ Elle rend paisible, [généreux, aimé|généreuse, aimée] de son entourage.⟧ \par ⟦0,ici:72,autour:44 Toujours jointe à la %72%, dans le trigone de la %44%, elle forme avec elles trois des quatre vertus.⟧ ⟦lignee+ Elle renforce aussi la chance de la lignée, qui se perpétue et prospère.⟧ ⟦0,flanc:3 Voisine du %3%, elle en adoucit les coups.⟧ ⟦0,ici:26/36 Avec %26% ou %36%, elle apporte le confort matériel.⟧',
    PartieCorps = 'La rate et l''estomac en bonne harmonie ; les chairs saines ; la bouche souriante.',
    Aliments = 'Riz nouveau, jujubes, patates douces, plats de famille partagés.',
    Objets = 'Autels des ancêtres, tablettes familiales, caractères de bonheur, maison de famille.'
WHERE numAstre = 50;

UPDATE ASTRES SET
    DescMeta = '⟦0 Demeure de l''oiseau qui n''apparaît qu''aux temps de paix, le %51% parle de l''élégance du cœur.⟧ ⟦0 La beauté extérieure n''a de prix que si elle traduit une harmonie intérieure.⟧',
    Decription = '⟦0 Demeure du phénix parmi les astres des lettres, le %51%, secondaire, yin et du Bois, suit la branche de l''année ⦃ici:21 et s''accompagne toujours du %21%⦄.⟧ ⟦0 Il annonce l''élégance, les talents artistiques, les honneurs, la belle tenue et les mariages brillants.⟧ ⟦0 Il donne une allure soignée et le goût du beau.⟧ \par ⟦0,ici:38 Réuni au %38%, il complète l''union du dragon et du phénix : diplômes, honneurs et unions heureuses.⟧ ⟦0,flanc:11 La %11%, dans un palais voisin, ajoute à son charme.⟧ ⟦0,ici:110/24 Avec %110% ou %24%, il favorise les arts et les lettres.⟧ ⟦0,ici:15/9 Avec %15% ou %9%, la beauté se ternit et les talents s''exercent sans reconnaissance.⟧',
    PartieCorps = 'Le foie et les yeux ; les cheveux ; la peau du visage.',
    Aliments = 'Thé fin, gâteaux ouvragés, fruits présentés avec art, mets de cérémonie.',
    Objets = 'Pavillons, paravents peints, éventails, broderies au phénix, coiffes et parures.'
WHERE numAstre = 51;

UPDATE ASTRES SET
    DescMeta = '⟦0 Veiller seule sans perdre sa dignité : la %52% porte cette part de la femme.⟧ ⟦0 La fidélité y devient force, et la solitude acceptée se change en recueillement et en indépendance.⟧',
    Decription = '⟦0 ⦃autour:7 Pendant yin du %7%, avec qui elle se lit, ⦄la %52% est un astre tertiaire néfaste de la Terre, placé par la branche de l''année.⟧ ⟦0 Elle annonce la solitude, l''éloignement du conjoint, un caractère froid en apparence, exigeant et indépendant.⟧ ⟦0 Elle fait aimer le calme et la retraite.⟧ ⟦mariage_age- Sur l''union, elle pèse par un mariage tardif.⟧ ⟦mariage_duree- Les séparations y sont aussi à craindre.⟧ \par ⟦0,autour:7 Avec le %7%, dont elle occupe sans cesse le trigone, elle marque la solitude.⟧ ⟦0,femme Chez une femme, son effet est plus marqué.⟧ ⟦mariage_duree-,ici:111 Avec le %111%, elle renforce le caractère indépendant et les risques de veuvage.⟧ ⟦0,ici:74/29 %74% et %29% ⟨ramène|ramènent⟩ la chaleur du foyer.⟧ ⟦0,face:44 Face à la %44%, le foyer retrouve sa douceur.⟧ ⟦0,autour:23/79 %23% et %79%, dans son cercle, l''⟨oriente|orientent⟩ vers la vie spirituelle.⟧',
    PartieCorps = 'La rate et les chairs ; le ventre de la femme ; le teint pâle.',
    Aliments = 'Bouillon de légumes, riz blanc, thé froid, mets frugaux pris seul.',
    Objets = 'Chambre isolée, fenêtre fermée, métier à tisser, vêtements de deuil gris.'
WHERE numAstre = 52;

UPDATE ASTRES SET
    DescMeta = '⟦0 On se vêt pour entrer dans le monde, et la %53% est ce moment.⟧ ⟦0 L''habit ne fait pas le mérite, mais il faut s''en montrer digne ; les règles s''apprennent avant qu''on prétende les changer.⟧ ⟦0 Bien nouée, la ceinture tient le vêtement sans serrer le souffle.⟧',
    Decription = '⟦0 Troisième étape du cycle de longévité, la %53%⦃flanc:43+33 , qui vient après le %43% et avant la %33%,⦄ est un astre tertiaire faste du Métal ; elle annonce le début d''une carrière, l''entrée dans le monde, les premiers succès et le soin de l''apparence.⟧ ⟦0 Elle rend [ambitieux et soucieux|ambitieuse et soucieuse] de son rang.⟧ \par ⟦honneurs+,ici:20/56 Avec %20% et %56%, elle promet l''entrée dans une fonction.⟧ ⟦etudes+,ici:110/109 Avec %110% et %109%, elle promet la réussite aux premiers concours.⟧ ⟦honneurs-,ici:15/16 Avec %15% ou %16%, les débuts sont difficiles.⟧ ⟦aides+,ici:58/30 %58% et %30% ⟨aide|aident⟩ à franchir les premières marches.⟧',
    PartieCorps = 'Les poumons et la taille ; la peau ; la ceinture abdominale.',
    Aliments = 'Repas d''entrée en fonction, poulet et riz blanc, mets piquants.',
    Objets = 'Ceintures, uniformes, costumes neufs, cartes de visite, boutons et boucles.'
WHERE numAstre = 53;

UPDATE ASTRES SET
    DescMeta = '⟦0 Tout acte laisse une trace et sera un jour pesé : c''est ce que scelle le %54%.⟧ ⟦0 Rectitude et exactitude en découlent, et les engagements se tiennent par écrit comme en conscience.⟧',
    Decription = '⟦0 Le %54%, que règle la branche de l''année, est un astre tertiaire néfaste du Feu⦃autour:66 , du cortège du %66%⦄ ; il annonce les procès, les papiers officiels, les démarches administratives et les litiges.⟧ ⟦0,autour:66+3 Le %66% et le %3% occupant toujours ses trigones, il dessine avec eux le trigone décisif qu''observe toute étude de la destinée : son palais montre où se jouent l''ascension ou la chute.⟧ \par ⟦autorites-,ici:75 Avec le %75%, il annonce des affaires de justice.⟧ ⟦autorites-,ici:25 Avec l''%25%, les litiges n''en finissent pas.⟧ ⟦0,ici:27 Avec l''%27%, viennent des responsabilités administratives.⟧ ⟦autorites+,ici:21/73 %21% et %73% ⟨fait|font⟩ gagner les procès ou les ⟨éteint|éteignent⟩.⟧',
    PartieCorps = 'Le cœur soucieux ; la langue qui argumente ; la tension des vaisseaux.',
    Aliments = 'Repas pris sur le pouce entre deux audiences, thé fort, mets amers.',
    Objets = 'Dossiers et actes notariés, tampons, assignations, registres de greffe.'
WHERE numAstre = 54;

UPDATE ASTRES SET
    DescMeta = '⟦0 Salle où l''on répond de ses actes, le %55% place la justice intérieure avant celle des hommes.⟧ ⟦0 Un différend se règle mieux par l''accord que par le procès.⟧ ⟦0 Qui s''est jugé lui-même le premier redoute moins la sentence d''autrui.⟧',
    Decription = '⟦0 Le %55% ferme le cycle des lettrés : douzième astre, tertiaire, de Feu et néfaste, il annonce les affaires de justice, les querelles administratives, les convocations et les sanctions.⟧ ⟦0 Il rend [procédurier, attaché|procédurière, attachée] à ses droits, apte aux métiers du droit.⟧ \par ⟦autorites-,ici:75/54 Avec %75% et %54%, les affaires de justice se multiplient.⟧ ⟦0,ici:8 Avec la %8%, les disputes deviennent plaintes.⟧ ⟦0,ici:93/81 %93% et %81% l''⟨oriente|orientent⟩ vers la défense d''autrui.⟧ ⟦autorites+,ici:21/73 %21% et %73% ⟨apaise|apaisent⟩ les différends.⟧',
    PartieCorps = 'Le cœur et la poitrine oppressée ; la gorge qui plaide.',
    Aliments = 'Repas rapides, café et thé forts, mets amers et secs.',
    Objets = 'Barre de tribunal, robes de juge, codes, balances de justice, marteau.'
WHERE numAstre = 55;

UPDATE ASTRES SET
    DescMeta = '⟦0 Venu d''en haut, le pouvoir doit retourner vers le bien commun : le %56% est la marque de cette autorité légitime.⟧ ⟦0 Qui le porte répond de la confiance de tous.⟧',
    Decription = '⟦0 Sceau de l''État, le %56% est un astre faste de la Terre, de rang tertiaire, que fixe le tronc de l''année ; il compte parmi les honneurs et annonce le pouvoir officiel, l''autorité reconnue, les postes de responsabilité publique et les signatures qui engagent.⟧ ⟦0 Il rend [sérieux|sérieuse] et digne de confiance.⟧ \par ⟦0,ici:27/104 Avec %27% ou %104%, l''autorité devient pouvoir réel.⟧ ⟦0,ici:93 Avec le %93%, le sceau est entre des mains loyales.⟧ ⟦honneurs-,ici:15/16 %15% et %16% en ⟨fait|font⟩ un sceau sans usage.⟧ ⟦honneurs-,ici:99 La %99% retarde les nominations.⟧',
    PartieCorps = 'La rate et l''estomac ; les mains qui signent ; le tronc du corps.',
    Aliments = 'Repas officiels, bœuf braisé, riz de cérémonie, jujubes rouges.',
    Objets = 'Grands sceaux, cachets de cire, cartes d''identité, tampons d''État, drapeaux.'
WHERE numAstre = 56;

UPDATE ASTRES SET
    DescMeta = '⟦0 Soir de la force, le %57% est l''heure où l''on apprend la modération.⟧ ⟦0 La sagesse vient quand la vigueur décroît, et la paix se trouve en renonçant à l''excès.⟧ ⟦0 Le soleil couchant n''a pas honte de descendre ; il colore encore ce qu''il quitte.⟧',
    Decription = '⟦0 Sixième étape du cycle de longévité⦃flanc:13+5 , après l''%13% et avant la %5%⦄, le %57% est un astre tertiaire néfaste de l''Eau ; il annonce une force qui diminue, un besoin de prudence et de modération.⟧ ⟦0 Il rend [mesuré, parfois las|mesurée, parfois lasse], plus [enclin|encline] à conserver qu''à entreprendre.⟧ \par ⟦0,ici:104/83 Avec %104% ou %83%, il rend [prudent et conservateur|prudente et conservatrice].⟧ ⟦0,ici:45/69 Avec %45% ou %69%, il tempère l''audace.⟧ ⟦paix-,ici:25 Avec l''%25%, la lassitude devient découragement.⟧ ⟦0,majeur_brillant Sous la garde d''un astre majeur brillant, la vitalité repart.⟧ ⟦0,ici:26 Avec la %26%, elle repart aussi.⟧',
    PartieCorps = 'Les reins qui s''épuisent ; les os et les articulations fatiguées ; l''ouïe qui baisse.',
    Aliments = 'Soupes de haricots, bouillons d''os, châtaignes, aliments salés avec mesure.',
    Objets = 'Lampes qui faiblissent, vieux meubles, cannes, horloges de salon.'
WHERE numAstre = 57;

UPDATE ASTRES SET
    DescMeta = '⟦0 Main tendue à découvert, l''%58% est la part de l''aide qui se donne devant tous et sans calcul.⟧ ⟦0 Il rappelle qu''aucune œuvre ne tient par un seul bras : [celui|celle] qu''il accompagne découvre que l''ouvrage commun dépasse le mérite de chacun, et que savoir organiser les forces des autres est déjà une vertu.⟧',
    Decription = '⟦0 Des six astres favorables, l''%58% est celui qui seconde au grand jour : astre secondaire de la Terre, Yang, du Boisseau du Nord, il se règle sur le mois de naissance et va par paire avec son pendant de droite.⟧ ⟦0 Il gouverne l''aide des amis et des collègues, le talent d''organiser, la générosité et l''art de rassembler autour d''un projet ; son tempérament est affable, fiable, fait pour conduire une équipe plutôt que pour briller seul.⟧ ⟦0 Il élargit l''assise de tout astre majeur qui le reçoit.⟧ ⟦aides-,ici:32/9/28/35 Avec %32%, %9%, %28% ou %35% dans son palais, son aide devient intermittente.⟧ \par ⟦aides+,ici:30 Réuni au %30% dans ce palais, il promet une réussite collective et des soutiens durables.⟧ ⟦0,ici:104 Aux côtés du %104%, il entre dans la cour impériale⦃autour:30 , que le %30% complète dans son cercle⦄.⟧ ⟦0,ici:83/93 Avec %83% ou %93%, il met de l''ordre dans les biens et les charges.⟧ ⟦mariage_duree- Sa bienveillance déborde parfois sur les sentiments : la tradition le soupçonne d''annoncer un second attachement.⟧ ⟦aides-,ici:15/16 %15% et %16% lui ⟨retire|retirent⟩ ses appuis au moment décisif.⟧',
    PartieCorps = 'La rate et l''estomac ; le côté gauche du corps ; le bras gauche.',
    Aliments = 'Repas de travail en équipe, riz et bœuf, plats doux partagés.',
    Objets = 'Outils d''organisation, agendas, tables de réunion, appuis et rampes.'
WHERE numAstre = 58;

UPDATE ASTRES SET
    DescMeta = '⟦0 Trois marches séparent la terre du ciel, et l''astre des %59% demande qu''on les gravisse une à une.⟧ ⟦0 Aucun degré n''y est donné : chaque palier se mérite, et [celui|celle] qu''il marque s''élève par la constance plus que par l''éclat, gardant au sommet la mémoire des marches d''en bas.⟧',
    Decription = '⟦0 Astre des honneurs par excellence, l''astre des %59% relève de l''Eau et du Yang ; on le place par calcul, du mois et du jour de naissance, parmi les secondaires.⟧ ⟦0 Il signifie l''élévation sociale, les titres, les postes en vue et une dignité d''allure qui précède souvent le rang lui-même ; [celui|celle] qu''il touche désire monter et sait attendre son heure.⟧ ⟦honneurs+,autour:58/30/78/94 Soutenu dans son cercle par %58%, %30%, %78% ou %94%, il fait gravir les échelons sans heurt.⟧ ⟦honneurs-,ici:32/9/28/35 Avec %32%, %9%, %28% ou %35% dans son palais, il laisse le titre sans la substance.⟧ \par ⟦honneurs+,ici:4 Avec les %4%, il forme le couple des terrasses et des sièges, gage d''une carrière régulière et d''un prestige reconnu.⟧ ⟦0,ici:110/109 Auprès de %110% et %109%, la montée passe par les études.⟧ ⟦0,ici:27 Auprès de l''%27%, c''est le commandement qui fait monter.⟧ ⟦aides+,ici:78/94 Auprès de %78% et %94%, un protecteur favorise l''ascension.⟧ ⟦honneurs-,ici:15/16 %15% et %16% en ⟨fait|font⟩ des honneurs de façade.⟧ ⟦reussite-,ici:99 Sous la %99%, la montée attend la maturité.⟧',
    PartieCorps = 'Les reins et les genoux qui montent les marches ; la colonne vertébrale.',
    Aliments = 'Gâteaux en étages, banquets d''honneur, poissons servis entiers, haricots.',
    Objets = 'Escaliers et terrasses, estrades, podiums, échelles.'
WHERE numAstre = 59;

UPDATE ASTRES SET
    DescMeta = '⟦0 Chaque vie passe un jour le seuil que garde la %60%, et nul ne le franchit à la place d''un autre.⟧ ⟦0 Accepter la séparation sans renier l''attachement, tel est son travail : la tristesse honorée devient fidélité du souvenir, puis sagesse.⟧',
    Decription = '⟦0 Dans le cortège du maître de l''année, dont les douze génies suivent la branche de l''année, se tient la %60%, astre tertiaire du Bois, néfaste, l''un des astres du deuil.⟧ ⟦0 Elle parle des chagrins, des séparations, des pertes de proches et de la mélancolie qui s''installe ensuite.⟧ ⟦paix- Son empreinte sur le caractère est une gravité précoce et une inquiétude constante pour les siens.⟧ ⟦deuils+,ici:84/85 Avec %84% ou %85% à ses côtés, elle se réduit à une peine passagère.⟧ ⟦deuils-,ici:32/9/28/35/15/16 Avec %32%, %9%, %28%, %35%, %15% ou %16% à ses côtés, elle annonce des deuils répétés.⟧ \par ⟦0,face:3 Face au %3%, qui ne la quitte jamais, elle forme le couple le plus redouté des années de deuil.⟧ ⟦0,autour:18 Le %18%, toujours dans son trigone, fait arriver de loin les nouvelles tristes.⟧ ⟦deuils-,ici:77 Avec les %77%, les larmes se font nombreuses⦃autour:76 , et la %76%, toujours dans son trigone, les prolonge⦄.⟧ ⟦0,ici:22 Le %22% ramène la joie dans la maison.⟧',
    PartieCorps = 'Le foie qui retient le chagrin ; les yeux qui pleurent ; la poitrine oppressée.',
    Aliments = 'Riz blanc et mets végétariens du deuil, thé amer, fruits d''offrande.',
    Objets = 'Portes drapées de blanc, bandeaux de deuil, autels funéraires, photographies anciennes.'
WHERE numAstre = 60;

UPDATE ASTRES SET
    DescMeta = '⟦0 Écrire au souverain engage celui qui signe.⟧ ⟦0 Le %61% tient la plume au service du vrai : un rapport flatteur égare le prince et perd son auteur, quand une parole exacte, même rude, fonde la confiance entre celui qui gouverne et celui qui informe.⟧',
    Decription = '⟦0 Sixième du cycle des lettrés⦃flanc:107 , après le %107%⦄, le %61% est un astre tertiaire du Métal, bienfaisant, compté parmi les astres des lettres.⟧ ⟦0 Il donne la plume, l''éloquence, le goût de l''exposé clair et l''art de la requête qui aboutit ; le caractère qu''il imprime est persuasif, soigneux des formes, doué pour le secrétariat, le journalisme ou la plaidoirie.⟧ ⟦0 Quand son palais le soutient, ses écrits portent et ses demandes sont entendues.⟧ ⟦0,ici:28/35 Avec %28% ou %35% à ses côtés, il tourne [au flatteur ou au rédacteur|à la flatteuse ou à la rédactrice] de libelles.⟧ ⟦0,autour:32/9 %32% ou %9% dans son cercle lui ⟨prête|prêtent⟩ une plume querelleuse.⟧ \par ⟦0,ici:3 Avec le %3%, il fait [l''orateur redouté|l''oratrice redoutée] des prétoires.⟧ ⟦renommee+,ici:110/109/24 Avec %110%, %109% et %24%, il fait [l''écrivain reconnu|l''écrivaine reconnue].⟧ ⟦0,ici:8,brillant:8 Avec la %8% brillante, il fait [le conférencier|la conférencière] qui tient une salle.⟧ ⟦renommee-,ici:25 L''%25% attire la critique sur ses écrits.⟧ ⟦0,flanc:47 La %47%, qui le côtoie toujours, prête à sa plume une pointe qui blesse.⟧ ⟦renommee+,ici:72 La %72% assure à ses écrits un accueil bienveillant.⟧',
    PartieCorps = 'Les poumons et la voix ; le nez ; la peau des mains qui écrivent.',
    Aliments = 'Thé de lettré, gâteaux de riz blanc, poires et mets piquants légers.',
    Objets = 'Rapports et suppliques, encriers, papier de riz, machine à écrire, tribune.'
WHERE numAstre = 61;

UPDATE ASTRES SET
    DescMeta = '⟦0 Avant toute forme, il y a le germe que personne ne voit encore.⟧ ⟦0 La %62% garde ce moment secret où la vie se noue : toute œuvre y commence dans l''ombre et réclame protection, et [celui|celle] qu''elle marque doit laisser mûrir ses projets au lieu de les montrer trop tôt.⟧',
    Decription = '⟦0 Avant-dernière station du cycle de longévité⦃flanc:108+19 , que l''%108% précède et que la %19% suit⦄, la %62% est un astre tertiaire de la Terre, favorable : la vie s''y noue avant de paraître.⟧ ⟦0 Elle signifie la naissance d''un projet, la gestation des idées neuves et, dans les questions de descendance, une grossesse ; son tempérament est imaginatif, un peu hésitant, prompt à changer d''avis avant de s''engager.⟧ ⟦0,autour:58/30 Soutenue dans son cercle par %58% ou %30%, elle conduit les projets jusqu''au jour.⟧ ⟦0,ici:15/16 Contrariée par %15% ou %16%, elle laisse les projets dans les limbes, à l''état d''ébauche.⟧ \par ⟦enfants_tot+,ici:11/29 Avec %11% ou %29%, elle signale une grossesse précoce, souvent inattendue.⟧ ⟦0,ici:74 Avec la %74%, elle annonce une naissance heureuse.⟧',
    PartieCorps = 'Le ventre et la matrice ; la rate qui nourrit l''enfant à naître.',
    Aliments = 'Mets de la femme enceinte : bouillie de riz, jujubes, œufs, soupes douces.',
    Objets = 'Berceaux préparés, layettes, esquisses et plans, graines et semis.'
WHERE numAstre = 62;

UPDATE ASTRES SET
    DescMeta = '⟦0 Recevoir la lumière et la rendre adoucie : la %63% n''a pas d''autre chemin.⟧ ⟦0 Principe Yin du ciel, elle apprend l''intériorité, la patience et la douceur qui nourrit ; l''âme qu''elle marque doit refléter sans se perdre, et trouve sa plénitude dans le soin des siens et la contemplation.⟧',
    Decription = '⟦0 Astre majeur de l''Eau et du Yin, de la série du trésor et des astres de la richesse, la %63% gouverne la douceur, la fortune tranquille, les biens fonciers, la mère, l''épouse, les filles et la sensibilité.⟧ ⟦0,brillant Brillante, comme dans les palais de la nuit, de l''automne à l''hiver, elle fait une personne raffinée et cultivée.⟧ ⟦fortune+,brillant Lumineuse, elle fait amasser patiemment, et le bien s''accroît d''année en année.⟧ ⟦mariage_entente+,brillant Lumineuse, elle donne un foyer harmonieux.⟧ ⟦0,dechu Déchue, comme dans les palais du jour, elle attire des soucis avec les femmes de la famille et des maux des yeux.⟧ ⟦paix-,dechu Sa lumière éteinte voile l''âme de mélancolie.⟧ ⟦fortune-,dechu Obscure, elle rend les biens instables.⟧ \par ⟦0,autour:64,brillant,brillant:64 Avec le %64% qui brille comme elle dans son cercle, la lumière est complète et la réussite assurée.⟧ ⟦0 Au palais du Sanglier, on la dit « lune illuminant la porte du ciel ».⟧ ⟦0,ici:71 Avec l''%71%, elle donne une grâce heureuse.⟧ ⟦0,ici:70 Avec le %70%, elle donne l''intelligence fine.⟧ ⟦fortune+,ici:36/26 Avec %36% ou %26%, elle amasse une fortune foncière.⟧ ⟦0,ici:25 L''%25% la voile : troubles des yeux, peine de la mère ou de l''épouse.⟧ ⟦paix-,ici:28/35 %28% et %35% l''⟨agite|agitent⟩.⟧ ⟦0,ici:110/109 %110% et %109% en ⟨fait|font⟩ une âme d''artiste.⟧',
    PartieCorps = 'Les reins et la vessie ; l''œil droit ; les cycles et les humeurs de la femme ; le sommeil.',
    Aliments = 'Poissons et fruits de mer, lait, haricots blancs, châtaignes, gâteaux de lune.',
    Objets = 'Miroirs d''argent, perles, lanternes, maisons et terres, draps et lingerie fine.'
WHERE numAstre = 63;

UPDATE ASTRES SET
    DescMeta = '⟦0 Donner sans compter, éclairer sans choisir qui : le %64% n''a pas d''autre loi.⟧ ⟦0 Principe Yang du ciel, il demande la générosité et la droiture ; l''âme qu''il marque doit rayonner sans brûler, éclairer sans aveugler, et trouve sa grandeur à servir le bien commun plutôt que sa propre gloire.⟧',
    Decription = '⟦0 Le %64%, astre majeur du Feu et du Yang, rangé dans la série impériale, gouverne le rayonnement, la générosité, la franchise, la renommée, le père, le mari et les fils.⟧ ⟦0,brillant Brillant, comme dans les palais du jour, du Tigre au Cheval, il fait une personne ouverte, active, prodigue de son énergie, qui réussit dans la vie publique.⟧ ⟦renommee+,brillant Sa lumière vaut [au natif|à la native] une bonne réputation.⟧ ⟦0,dechu Déchu, comme dans les palais de la nuit, il donne de l''agitation sans résultat, des efforts mal récompensés, des soucis liés au père ou au mari et des troubles de la vue.⟧ \par ⟦0,autour:63,brillant,brillant:63 Associé à la %63% qui brille comme lui dans son cercle, il annonce la lumière complète.⟧ ⟦0 Au palais du Chat, c''est le « soleil levant sur le mûrier ».⟧ ⟦renommee+,ici:8 Avec la %8%, il dissipe l''obscurité de la parole et mène à la renommée.⟧ ⟦etudes+,autour:81+110+36 Avec la %81%, la %110% et le %36% dans son cercle, il promet les concours et les honneurs.⟧ ⟦0,ici:25 L''%25% le voile : maux des yeux, différends avec les hommes de la famille.⟧ ⟦accidents-,ici:32/9 %32% et %9% l''⟨expose|exposent⟩ aux blessures de la tête.⟧ ⟦0,ici:27 Avec l''%27%, il donne l''autorité publique.⟧',
    PartieCorps = 'Le cœur et le sang ; la tête ; l''œil gauche ; la tension artérielle.',
    Aliments = 'Blé et pain, abricots, mouton rôti, mets amers et rouges, thé chaud.',
    Objets = 'Lampes et projecteurs, objets dorés, miroirs, emblèmes solaires, drapeaux.'
WHERE numAstre = 64;

UPDATE ASTRES SET
    DescMeta = '⟦0 Nul ne devient maître sans avoir été disciple.⟧ ⟦0 Le %65% forme avant de laisser partir, et rappelle que la reconnaissance envers ceux qui instruisent fait partie du savoir même : [celui|celle] qu''il marque rend un jour ce qu''[il|elle] a reçu en devenant guide à son tour.⟧',
    Decription = '⟦0 Placé d''après l''heure de naissance⦃autour:48  et lu avec le %48%, qui se tient toujours dans son trigone⦄, le %65% est un astre tertiaire du Métal, Yang et faste, qui appartient aux astres des honneurs.⟧ ⟦0 Il annonce le soutien d''un maître, les distinctions gagnées par le savoir, le goût de l''enseignement et une réputation de sérieux ; sa marque est une manière posée, qui inspire confiance et porte à transmettre.⟧ ⟦0,autour:110/78/94 Avec %110%, %78% ou %94% dans son cercle, il fait [le professeur écouté et le conseiller|la professeure écoutée et la conseillère] qu''on consulte.⟧ ⟦0,!autour:110/78/94 Sans lettres ni protecteurs dans son cercle, il se borne à une dignité un peu raide.⟧ \par ⟦honneurs+,autour:48 Avec le %48% dans son trigone, il promet titres et promotions.⟧ ⟦0,ici:2/24 Avec %2% et %24%, il favorise l''enseignement et la recherche.⟧ ⟦aides-,flanc:15 Le %15%, au palais voisin, prive de maîtres au moment où l''on en aurait besoin.⟧ ⟦education-,ici:32 Avec le %32%, l''enseignement reçu se fait sévère jusqu''à la dureté.⟧',
    PartieCorps = 'Les poumons et la poitrine ; la voix qui enseigne ; le nez.',
    Aliments = 'Thé d''érudit, riz et poulet bouilli, poires au sirop, mets légers et clairs.',
    Objets = 'Chaire et tableau, règles et baguettes d''enseignant, livres de référence, lunettes.'
WHERE numAstre = 65;

UPDATE ASTRES SET
    DescMeta = '⟦0 Chaque année a son souverain, et le %66% tient ce trône pour la durée d''un tour de cycle.⟧ ⟦0 Respecter les temps et les autorités n''est pas servilité : qui l''honore traverse l''année sans le heurter, qui le défie en reçoit les rigueurs, et la franchise ne vaut que si elle est juste.⟧',
    Decription = '⟦0 Premier des douze génies annuels, le %66% se tient au palais de la branche de l''année et ouvre le cortège qui porte son nom ; c''est un astre secondaire du Feu, de nature néfaste.⟧ ⟦0 Il donne l''autorité du temps présent, les responsabilités, les procès, la franchise de parole et l''esprit critique ; ceux qu''il marque disent ce qu''ils pensent, tiennent à la justice et s''attirent parfois des inimitiés par leur droiture.⟧ \par ⟦0,autour:3+54 Toujours en trigone avec le %3% et le %54%, il forme le trigone qu''observe tout lecteur d''un thème : les astres qui l''accompagnent disent le sens de l''évolution, ascension ou chute.⟧ ⟦0,ici:8/25 Avec %8% ou %25%, il annonce les querelles de paroles.⟧ ⟦0,ici:110/109 Avec %110% et %109%, il fait [l''orateur|l''oratrice].⟧ ⟦0,face:106 En face de lui se tient la %106%, qui annonce les ruptures de l''année.⟧',
    PartieCorps = 'Le cœur et la tête ; la langue franche ; la tension des vaisseaux.',
    Aliments = 'Mets de l''année nouvelle, gâteaux carrés de riz gluant, thé des vœux, abricots.',
    Objets = 'Calendriers, almanachs, tablettes du génie de l''année, sceaux et mandats.'
WHERE numAstre = 66;

UPDATE ASTRES SET
    DescMeta = '⟦0 Sous la soif de tout goûter se cache une faim plus profonde que les plaisirs ne rassasient pas.⟧ ⟦0 Le %67% conduit l''âme à éprouver les désirs pour en connaître le vide : la perte ou la sagesse sont au bout du même chemin, et la voie s''ouvre lorsque l''appétit se tourne vers l''art, la connaissance ou la quête spirituelle.⟧',
    Decription = '⟦0 Astre majeur de l''Eau, Yang et néfaste, le %67% appartient au Boisseau du Nord, à la série du trésor et aux astres de l''amour ; il gouverne les désirs, les plaisirs, la séduction, les talents multiples, l''ambition et la longévité.⟧ ⟦0,brillant Brillant, notamment dans les palais de la Terre, il fait une personne habile, sociable, douée pour les arts, le commerce et la diplomatie.⟧ ⟦reussite-,brillant Bien placé, il mène à une réussite qui vient souvent après la trentaine.⟧ ⟦0,dechu Déchu, il entraîne les excès, le jeu, la boisson, les liaisons compromettantes et la ruse.⟧ \par ⟦0,ici:28/35 Avec %28% ou %35%, il forme l''union de la flamme et de la convoitise : fortune soudaine, souvent dans les affaires risquées.⟧ ⟦reussite-,ici:111 Avec le %111%, la richesse ne vient pas avant la trentaine.⟧ ⟦fortune+,ici:111 Uni au %111%, il bâtit une richesse solide.⟧ ⟦0,ici:104 Avec le %104%, l''empereur se laisse distraire par les plaisirs.⟧ ⟦autorites-,ici:34 Avec l''%34%, les excès conduisent aux ennuis judiciaires.⟧ ⟦0,ici:9 Avec le %9%, la tradition annonce des blessures venues des passions et des plaisirs.⟧ ⟦0,ici:15/16 %15% et %16% le ⟨ramène|ramènent⟩ vers la spiritualité.⟧ ⟦0,ici:24/110 %24% et %110% ⟨tourne|tournent⟩ ses talents vers les arts.⟧',
    PartieCorps = 'Le foie et les reins ; les organes génitaux ; les maladies nées des excès.',
    Aliments = 'Vins et alcools, mets riches et épicés, viandes grasses, fruits de mer, desserts.',
    Objets = 'Jeux et cartes, instruments de musique, coupes à vin, parfums et cosmétiques, bijoux.'
WHERE numAstre = 67;

UPDATE ASTRES SET
    DescMeta = '⟦0 Quand les nuées montent de l''Orient au printemps, le %68% s''élève avec elles.⟧ ⟦0 Le renouveau n''attend pas qu''on le force, il attend qu''on le reconnaisse : [celui|celle] qu''il accompagne apprend à saisir le moment juste, car le dragon ne quitte la terre qu''avec les nuages qui le portent.⟧',
    Decription = '⟦0 Troisième du cycle des lettrés, le %68% relève de l''Eau ; cet astre tertiaire de nature heureuse est l''esprit du printemps venu de l''Orient.⟧ ⟦0 Il annonce les joies, les réussites, les bonnes nouvelles et les occasions favorables ; il donne à qui le reçoit de l''élégance, de l''optimisme et l''art de tirer parti des circonstances.⟧ ⟦0 Quand des astres brillants le soutiennent, il fait saisir la chance au vol.⟧ ⟦0,ici:28/35 Avec %28% ou %35% à ses côtés, ses promesses arrivent trop tard pour servir.⟧ ⟦0,flanc:32/9 %32% ou %9%, au palais voisin, lui ⟨dispute|disputent⟩ les occasions qu''il fait naître.⟧ \par ⟦0,ici:25 Avec l''%25%, aux palais du Dragon et du Chien, il dessine l''image du dragon au milieu des nuages : les obstacles eux-mêmes deviennent tremplins.⟧ ⟦honneurs+,ici:26/27 Avec %26% ou %27%, il annonce une promotion.⟧ ⟦0 Il se plaît aux fêtes et aux réjouissances, où sa chance se montre.⟧ ⟦0,ici:15/16 %15% et %16% lui ⟨fait|font⟩ manquer ses occasions.⟧',
    PartieCorps = 'Les reins et les eaux du corps ; le dos souple ; les oreilles.',
    Aliments = 'Poissons frais, crevettes, thé vert de printemps, soupes de haricots mungo.',
    Objets = 'Ornements au dragon, bannières vertes, cerfs-volants, jade vert.'
WHERE numAstre = 68;

UPDATE ASTRES SET
    DescMeta = '⟦0 Porter l''épée sans s''y blesser : voilà l''épreuve que pose l''astre des %69%.⟧ ⟦0 Astre du général, Métal qui tranche pour défendre, il demande la maîtrise de la violence ; quand elle sert une cause juste, la force destructrice devient courage et protection ; abandonnée à elle-même, elle se retourne contre son porteur.⟧',
    Decription = '⟦0 Astre majeur du Métal, Yang et néfaste, l''astre des %69% appartient au Boisseau du Sud comme à la série du trésor ; il gouverne l''énergie guerrière, les décisions tranchantes, l''indépendance, le commandement et les dangers.⟧ ⟦0,brillant Brillant, surtout dans les palais du Rat, du Tigre, du Cheval et du Singe, il fait le chef, le militaire, [l''entrepreneur|l''entrepreneuse] qui réussit par l''audace et au prix de luttes.⟧ ⟦accidents-,dechu Déchu, il apporte les accidents, les blessures, les conflits et une vie heurtée.⟧ \par ⟦0,ici:104 Joint au %104%, il est dit « tueur changé en pouvoir » : la violence devient autorité légitime.⟧ ⟦fortune+,ici:26/36/27 Avec %26%, %36% ou %27%, il fait la fortune par l''effort.⟧ ⟦0,ici:111 Avec le %111%, il donne la rigueur en affaires.⟧ ⟦accidents-,ici:32/75/28 Auprès de %32%, %75% ou %28%, les blessures et les opérations sont à craindre.⟧ ⟦0,ici:34 Auprès de l''%34%, les entreprises deviennent risquées.⟧ ⟦0,ici:110/109 %110% et %109% l''⟨adoucit|adoucissent⟩ sans le changer.⟧',
    PartieCorps = 'Les poumons et les voies respiratoires ; les os ; les blessures et les cicatrices.',
    Aliments = 'Viandes rouges et gibier, poulet épicé, mets piquants, alcools blancs.',
    Objets = 'Sabres, armes, uniformes, outils de métal, trophées, galons.'
WHERE numAstre = 69;

UPDATE ASTRES SET
    DescMeta = '⟦0 Derrière chaque effet, le %70% cherche le rouage qui l''a mû.⟧ ⟦0 Tout est lié, chaque cause porte sa suite : l''âme qu''il marque poursuit la loi cachée sous les apparences, et doit calmer l''agitation de son esprit pour en saisir le sens au lieu de s''épuiser à tout prévoir.⟧',
    Decription = '⟦0 Rangé au Boisseau du Sud et dans la série impériale, le %70% est un astre majeur du Bois, de polarité Yin ; il gouverne l''intelligence, l''habileté, l''esprit d''invention, la stratégie et le mouvement.⟧ ⟦0,brillant Brillant, il fait [le conseiller, l''ingénieur, le technicien, le chercheur|la conseillère, l''ingénieure, la technicienne, la chercheuse], une personne ingénieuse, serviable et prudente.⟧ ⟦paix-,dechu Déchu, il rend [inquiet, nerveux, changeant|inquiète, nerveuse, changeante].⟧ ⟦0,dechu Sa chute expose aux maux des membres et du système nerveux.⟧ \par ⟦0,autour:63+71+81 Avec la %63%, l''%71% et la %81% dans son cercle, il compose la configuration des serviteurs de l''État : carrière régulière dans l''administration ou l''enseignement.⟧ ⟦0,ici:8 Avec la %8%, il donne un esprit vif et spéculatif.⟧ ⟦0,ici:81 Réuni à la %81% dans un même palais, il tourne vers la stratégie, la religion ou la médecine.⟧ ⟦0,ici:15/16 %15% et %16% le ⟨rend|rendent⟩ chimérique.⟧ ⟦0,ici:25 L''%25% fait douter de tout.⟧ ⟦renommee+,ici:26/24 %26% et %24% ⟨fait|font⟩ reconnaître ses talents.⟧',
    PartieCorps = 'Le foie et la vésicule biliaire ; les membres, les tendons ; le système nerveux.',
    Aliments = 'Prunes et fruits acides, jeunes pousses, ciboulette, haricots rouges.',
    Objets = 'Machines et mécanismes, horloges, outils de précision, ordinateurs, cartes et plans.'
WHERE numAstre = 70;

UPDATE ASTRES SET
    DescMeta = '⟦0 Garder un cœur d''enfant n''est pas rester enfant.⟧ ⟦0 L''%71% est la part d''innocence que le ciel laisse en chacun, promesse de bonheur simple et de confiance ; mais la douceur qui ne se met jamais à l''épreuve tourne en paresse, et l''âme qu''il marque doit grandir sans perdre sa candeur.⟧',
    Decription = '⟦0 Astre de bonne fortune, l''%71% est un astre majeur de l''Eau et du Yang, du Boisseau du Sud, qui appartient à la série impériale ; il gouverne la douceur, le bonheur simple, le goût du confort, la bonté et les plaisirs paisibles.⟧ ⟦0,brillant Brillant, il fait une personne aimable, adaptable, souvent épargnée par les grandes épreuves.⟧ ⟦reussite-,brillant Bien placé, il fait réussir après des débuts modestes.⟧ ⟦0,dechu Déchu, il rend [indolent, changeant, porté|indolente, changeante, portée] aux plaisirs faciles et aux émotions instables.⟧ \par ⟦0,ici:63 Avec la %63%, il donne grâce et sensibilité.⟧ ⟦0,ici:81 Avec la %81%, il donne bienveillance et vocation de service.⟧ ⟦0,ici:8 Avec la %8%, il apporte des émotions difficiles.⟧ ⟦reussite-,ici:8 Auprès de la %8%, les commencements sont pénibles.⟧ ⟦0,ici:27/24 %27% ou %24% le ⟨réveille|réveillent⟩ et le ⟨fait|font⟩ agir.⟧ ⟦0,ici:25 L''%25% le rend capricieux.⟧ ⟦0,ici:32/9 %32% et %9% lui ⟨impose|imposent⟩ des épreuves qui le font mûrir.⟧',
    PartieCorps = 'La vessie et les reins ; les oreilles ; les liquides du corps.',
    Aliments = 'Friandises, lait sucré, soupes de haricots, mets d''enfance, fruits tendres.',
    Objets = 'Jouets, lits moelleux, coussins, objets de loisir, vêtements confortables.'
WHERE numAstre = 71;

UPDATE ASTRES SET
    DescMeta = '⟦0 Qui agit droitement trouve le ciel de son côté : c''est toute la leçon de la %72%.⟧ ⟦0 La bonté qui descend d''en haut ne se réclame pas, elle répond à la conduite ; [celui|celle] qu''elle accompagne voit les malheurs se détourner de son chemin à proportion de sa rectitude.⟧',
    Decription = '⟦0 Comptée parmi les quatre astres de vertu comme parmi les protecteurs, la %72% est un astre tertiaire du Feu, Yang et bienfaisant, réglé sur la branche annuelle.⟧ ⟦0 Elle apporte la protection contre le malheur, la bonté, la piété et l''aide des personnes haut placées ; elle donne un caractère droit, généreux, fidèle à une morale et souvent à une foi.⟧ ⟦0 Là où elle se tient, elle ôte une part du poids des astres néfastes sans les effacer tout à fait.⟧ \par ⟦0,autour:44 Avec la %44%, placée à jamais dans son trigone, elle compose la paire des deux vertus, capable de dissoudre la plus grande part des malheurs d''un palais.⟧ ⟦0,ici:75/16 Elle adoucit %75% et %16%.⟧ ⟦0,flanc:3 Le %3%, toujours au palais voisin, perd près d''elle une part de sa rudesse.⟧ ⟦renommee+,ici:104/81 Avec %104% ou %81%, elle donne une réputation de sagesse.⟧ ⟦0,ici:50 Comme la %50% partage toujours son palais, les vertus réunies font de ce palais un refuge.⟧',
    PartieCorps = 'Le cœur serein ; le sang pur ; la poitrine ouverte.',
    Aliments = 'Mets végétariens des jours de fête, riz rouge, thé offert aux moines.',
    Objets = 'Talismans protecteurs, chapelets, livres de prières, statues de bodhisattva.'
WHERE numAstre = 72;

UPDATE ASTRES SET
    DescMeta = '⟦0 Aucune épreuve n''est sans issue : la %73% est la main qui retire le fardeau quand il devient trop lourd.⟧ ⟦0 La grâce répond à la prière sincère et à l''effort loyal, et [celui|celle] qu''elle marque apprend à ne jamais désespérer d''une situation fermée.⟧',
    Decription = '⟦0 Placée d''après le mois⦃flanc:14 , et lue avec la %14% qui se tient toujours à côté d''elle⦄, la %73% relève du Feu et du Yang ; astre tertiaire favorable, elle se range parmi les protecteurs.⟧ ⟦0 Elle annonce la fin des épreuves et des maladies, le règlement des litiges et la libération des contraintes ; elle donne un caractère optimiste, habile à se tirer des mauvais pas.⟧ ⟦0 Sa force est de délier : elle ne crée pas la chance, elle ôte ce qui l''empêchait.⟧ \par ⟦0,autour:21 Avec le %21% dans son cercle, elle forme la triade des délivrances.⟧ ⟦0,ici:54/25 Elle tempère %54% et %25%.⟧ ⟦0,flanc:75 Voisine constante du %75%, elle change souvent la sanction en pardon.⟧ ⟦0,ici:28 Elle écarte les accidents que le %28% annonce.⟧ ⟦0 Quand la maladie vient, elle hâte la guérison et fait réussir les soins.⟧',
    PartieCorps = 'Le cœur soulagé ; la poitrine qui se libère ; le sang qui circule.',
    Aliments = 'Tisanes rafraîchissantes, soupes de haricots mungo, melon d''hiver, thé au lotus.',
    Objets = 'Chaînes brisées, lettres de grâce, remèdes, portes ouvertes.'
WHERE numAstre = 73;

UPDATE ASTRES SET
    DescMeta = '⟦0 Une joie partagée se multiplie, une joie gardée pour soi s''évente : la %74% salue la vie nouvelle et les alliances.⟧ ⟦0 [Celui|Celle] qu''elle touche reçoit le bonheur en le célébrant avec d''autres, et découvre que la fête est aussi une manière de remercier.⟧',
    Decription = '⟦0 ⦃face:29 Toujours en face du %29%, avec lequel elle forme les deux astres des noces,⦄ la %74% appartient à l''Eau et au Yang ; astre secondaire que la branche de l''année situe, elle se range parmi les astres de l''amour.⟧ ⟦0 Elle annonce les mariages, les naissances, les réjouissances et les bonnes nouvelles ; son humeur est gaie, aimable, souriante, et elle attire la sympathie.⟧ ⟦0 Ses joies sont d''autant plus pleines que le palais qui la reçoit est bien pourvu.⟧ \par ⟦0,ici:11/22 Avec %11% et %22%, elle annonce des noces ou une naissance.⟧ ⟦0,ici:62 Auprès de la %62%, elle annonce une naissance attendue.⟧ ⟦0,flanc:38/51 Quand %38% ou %51% ⟨se tient|se tiennent⟩ au palais voisin, elle annonce un événement honorable.⟧ ⟦0,flanc:60 Voisine de la %60%, elle mêle la joie de larmes.⟧ ⟦0,ici:15/79 %15% et %79% la ⟨rend|rendent⟩ fugace.⟧',
    PartieCorps = 'Les reins et la fécondité ; les oreilles qui reçoivent les bonnes nouvelles ; le rire.',
    Aliments = 'Gâteaux de noces, graines de pastèque, riz gluant au gấc, vin de riz doux.',
    Objets = 'Caractère double bonheur, faire-part, berceau décoré, lanternes, pétards.'
WHERE numAstre = 74;

UPDATE ASTRES SET
    DescMeta = '⟦0 Retrancher pour guérir : telle est la loi du %75%.⟧ ⟦0 La discipline imposée du dehors blesse, celle que l''on s''impose affranchit ; tourné vers soi, le châtiment devient ascèse et rectitude, et celui qui se donne la règle n''a plus à la subir.⟧',
    Decription = '⟦0 Astre secondaire du Feu, Yang et néfaste, placé d''après le mois, le %75% gouverne la discipline, la justice, la chirurgie, les sanctions, les blessures et les procès.⟧ ⟦0 À sa place, aux palais du Tigre, du Chat, du Singe et du Coq, il fait [le juge, le militaire, le chirurgien|la juge, la militaire, la chirurgienne], un caractère sévère et intègre, solitaire par exigence.⟧ ⟦accidents- Hors de ces palais, il expose aux accidents et aux opérations.⟧ ⟦autorites- Loin de ces quatre palais, il attire les démêlés judiciaires.⟧ \par ⟦0,ici:93/104 Avec %93% ou %104%, il fait [l''homme de loi respecté|la femme de loi respectée].⟧ ⟦0,ici:34 Avec l''%34%, il fait [le policier ou le magistrat|la policière ou la magistrate], non sans risque d''entraves.⟧ ⟦accidents-,ici:32/69/31 Près de %32%, %69% ou %31%, les blessures par le fer sont à craindre.⟧ ⟦0,autour:87 La %87%, toujours dans son trigone, fait que l''attrait et la sévérité se disputent la personne.⟧ ⟦0,autour:95+87 Le %95%, qui accompagne la %87%, le tourne volontiers vers la chirurgie.⟧ ⟦0,ici:72 La %72% en amortit les coups.⟧ ⟦0,flanc:73 La %73%, sa voisine de toujours, aide à s''en relever.⟧',
    PartieCorps = 'Le sang et les vaisseaux ; la peau et les cicatrices ; les organes opérés.',
    Aliments = 'Aliments amers et purgatifs, mets sans sel des régimes, eau chaude, jeûnes.',
    Objets = 'Scalpels et instruments de chirurgie, lois et règlements, menottes, fouets, balances.'
WHERE numAstre = 75;

UPDATE ASTRES SET
    DescMeta = '⟦0 Ce vide que rien ne comble, la %76% le creuse dans l''âme pour y appeler autre chose que des biens.⟧ ⟦0 La tristesse sans cause est un appel, non une faute : [celui|celle] qu''elle marque trouve la paix en cherchant un sens plus haut que ce que le monde lui tend.⟧',
    Decription = '⟦0 Lue avec l''astre des pleurs, son pendant, la %76% relève de l''Eau et du Yin ; astre secondaire néfaste, elle s''inscrit parmi les astres du deuil, et la branche de l''année de naissance fixe sa place.⟧ ⟦0 Elle annonce la tristesse, les soucis sans cause apparente, les projets creux et une voix plaintive.⟧ ⟦paix- Elle donne un caractère inquiet et songeur, mais aussi une profondeur que d''autres n''ont pas.⟧ ⟦0 Quand des astres heureux l''entourent, son poids s''allège en simple gravité.⟧ \par ⟦reussite-,ici:77 Avec les %77%, réunion propre aux palais du Rat et du Cheval, la tradition voit la gloire au terme des épreuves.⟧ ⟦paix-,!ici:77 Séparée de son pendant, elle laisse dominer les chagrins.⟧ ⟦0,ici:15 Avec le %15%, le vide se tourne en quête spirituelle.⟧ ⟦paix+,ici:22 Le %22% en chasse la mélancolie⦃flanc:74 , que la %74% voisine allège encore⦄.⟧',
    PartieCorps = 'Les reins et les poumons affaiblis ; la voix faible ; le souffle court.',
    Aliments = 'Bouillons clairs, thé léger, aliments creux et légers, eau tiède.',
    Objets = 'Vases vides, cloches de bronze, flûtes, maisons désertes.'
WHERE numAstre = 76;

UPDATE ASTRES SET
    DescMeta = '⟦0 Les larmes versées lavent plus qu''elles ne noient.⟧ ⟦0 L''astre des %77% rappelle que le chagrin exprimé se dissout et que la compassion naît de la souffrance connue ; [celui|celle] qu''il marque apprend d''abord à pleurer, puis à consoler.⟧',
    Decription = '⟦0 Astre secondaire néfaste, d''Eau et de polarité Yang, que l''on range avec les astres du deuil et que la branche annuelle situe, l''astre des %77% va de pair avec celui de la vacuité.⟧ ⟦0 Il annonce les chagrins, les larmes, les lamentations, mais aussi la voix forte et l''art de la parole ; la personne qu''il touche est sensible, émotive et vit ses peines avec intensité.⟧ \par ⟦reussite-,ici:76 Réuni à la %76%, rencontre que seuls le Rat et le Cheval permettent, il annonce la réussite après les épreuves.⟧ ⟦renommee+,ici:76 Avec la %76% à ses côtés, il fait gagner une renommée par la parole.⟧ ⟦deuils-,!ici:76 Séparé de son pendant, il annonce les deuils et les déceptions.⟧ ⟦deuils-,ici:60/3 Avec %60% ou %3%, les larmes sont celles du deuil.⟧ ⟦0,ici:110/109 Avec %110% et %109%, les émotions se font poésie.⟧',
    PartieCorps = 'Les yeux et les larmes ; les poumons et la gorge ; les reins.',
    Aliments = 'Mets salés par les larmes, soupes d''algues, riz de deuil, thé froid.',
    Objets = 'Mouchoirs, instruments de lamentation, tambours funéraires, poèmes élégiaques.'
WHERE numAstre = 77;

UPDATE ASTRES SET
    DescMeta = '⟦0 En plein jour, aux yeux de tous, le %78% tend la main à qui monte.⟧ ⟦0 L''aide reçue oblige à aider : le protégé d''hier devient le parrain de demain, et [celui|celle] qu''il marque ne garde sa place au premier rang qu''en ouvrant le chemin à ceux qui [le|la] suivent.⟧',
    Decription = '⟦0 Noble du jour, le %78% est un astre secondaire du Feu et du Yang, du Boisseau du Sud, l''un des six astres favorables ; le tronc de l''année le situe, et il fait couple avec le noble de la nuit.⟧ ⟦0 Il apporte la protection des personnes haut placées, les appuis visibles, la première place aux concours et une réputation de sérieux ; il donne de la prestance, le goût d''occuper le premier rang et l''estime des aînés.⟧ ⟦0 Partout où il se tient, il tempère les astres néfastes qui le côtoient.⟧ \par ⟦aides+,autour:94 Avec le %94% dans son cercle, il forme le couple des protecteurs de jour et de nuit, promesse de soutiens constants.⟧ ⟦etudes+,ici:110/109/24 Avec %110%, %109% et %24%, il assure la réussite aux examens.⟧ ⟦honneurs+,ici:104/64 Avec %104% ou %64%, il ouvre les portes du pouvoir.⟧ ⟦aides-,ici:15/16 %15% et %16% ⟨fait|font⟩ disparaître les protecteurs au mauvais moment.⟧',
    PartieCorps = 'Le cœur et la tête ; le front haut ; le sang.',
    Aliments = 'Mets servis en premier aux invités d''honneur, abricots, mouton, thé d''accueil.',
    Objets = 'Insignes de chef, premier prix, lettres de parrainage, couronnes de laurier.'
WHERE numAstre = 78;

UPDATE ASTRES SET
    DescMeta = '⟦0 Du vide naît toute chose, et toute chose y retourne : le %79% garde cette porte.⟧ ⟦0 Les illusions tombent sous sa main, les prises se desserrent : [celui|celle] qu''il marque perd ce qu''[il|elle] croyait tenir, et trouve dans le détachement une liberté que la possession ne donnait pas.⟧',
    Decription = '⟦0 Astre secondaire du Feu, néfaste, que la branche de l''année met en place, le %79% annonce les illusions, les projets vains, les promesses sans suite et les pertes par excès de confiance.⟧ ⟦0 Il donne aussi l''ingéniosité, la parole habile et un goût marqué pour la philosophie ; ceux qu''il touche rêvent volontiers, parlent bien et savent parfois ruser.⟧ ⟦0 Son vide dépouille, mais il détache aussi des biens qui encombrent.⟧ \par ⟦mariage_duree-,ici:11 Avec la %11%, l''amour passe comme il est venu.⟧ ⟦fortune-,ici:15/16 Avec %15% et %16%, les pertes s''ajoutent aux pertes.⟧ ⟦0,ici:7 Avec le %7%, il pousse vers la religion.⟧ ⟦0,flanc:23 Le %23%, au palais voisin, l''attire vers les rites et les temples.⟧ ⟦0,ici:70 Avec le %70%, il pousse vers la spéculation intellectuelle.⟧ ⟦0,ici:104/83 %104% et %83% ⟨limite|limitent⟩ ses effets.⟧',
    PartieCorps = 'Le cœur et l''esprit ; les vertiges ; le souffle.',
    Aliments = 'Jeûnes, nourriture de temple, riz soufflé, boissons légères.',
    Objets = 'Bulles, ballons, mirages et reflets, bols vides, cloches de pagode.'
WHERE numAstre = 79;

UPDATE ASTRES SET
    DescMeta = '⟦0 Aux portes du matin, le ciel tend un filet où se prend celui qui s''agite.⟧ ⟦0 Nul n''échappe aux conséquences de ses actes : le %80% apprend la patience qui dénoue ce que la précipitation resserre, et la lucidité qui voit la maille avant d''y entrer.⟧',
    Decription = '⟦0 Fixé au palais du Dragon, le %80%, de Terre et de polarité Yang, est un petit astre néfaste⦃face:17  qui se lit avec les %17%, de l''autre côté, au palais du Chien⦄.⟧ ⟦0 Il annonce les entraves, les pièges, les retards, les situations dont on ne sort qu''avec effort.⟧ ⟦reussite- La vie qu''il marque commence souvent sous contrainte et se délie avec les années.⟧ ⟦0 Sa force dépend du palais où il se tient : un palais bien pourvu s''en dégage, un palais pauvre y reste pris.⟧ \par ⟦0,ici:104+93 Quand le %104% et le %93% se tiennent dans ce palais, l''autorité est prise dans les rets.⟧ ⟦0,face:104+93 Quand le %104% et le %93% se tiennent en face, l''autorité est prise dans les rets.⟧ ⟦0,ici:69/45 Avec %69% ou %45%, les mailles se rompent par la force.⟧ ⟦0,ici:21/73/14 %21%, %73% et %14% en ⟨relâche|relâchent⟩ les mailles.⟧ ⟦0,autour:36 Le %36% dans son cercle apporte les moyens de se dégager du filet.⟧',
    PartieCorps = 'Les chairs et les muscles engourdis ; l''estomac noué ; les membres entravés.',
    Aliments = 'Nouilles enchevêtrées, vermicelles, mets en filet, pâtes de riz.',
    Objets = 'Filets de pêche, rets et pièges, toiles d''araignée, grillages.'
WHERE numAstre = 80;

UPDATE ASTRES SET
    DescMeta = '⟦0 Une maison tient par sa poutre maîtresse, que personne ne regarde et qui porte tout.⟧ ⟦0 Astre de l''ancien, du sage et du protecteur, la %81% fait de la force une charge : l''âme qu''elle marque doit protéger sans dominer et vieillir en sagesse, car sa mission est d''abriter.⟧',
    Decription = '⟦0 Astre majeur du Bois, de polarité Yin, la %81% appartient au Boisseau du Sud et à la série du trésor ; elle gouverne la protection, la sagesse, la longévité, la bienveillance envers les faibles, la médecine et la religion, et l''on en fait l''astre de l''ombre protectrice, qui change les malheurs en bonheurs.⟧ ⟦0,brillant Brillante, elle fait [le sage, le médecin, le magistrat, l''enseignant|la sage, la médecin, la magistrate, l''enseignante], une personne mûre avant l''âge et respectée.⟧ ⟦accidents+,brillant Lumineuse, elle fait sortir indemne des dangers.⟧ ⟦0,dechu Déchue, elle rend [errant|errante], solitaire, [donneur|donneuse] de leçons, et fait vivre des épreuves dont on ne sort qu''à demi.⟧ \par ⟦etudes+,ici:64,autour:110+36 Avec le %64%, au palais du Chat, et avec la %110% et le %36% dans son cercle, elle forme la configuration des lauréats : réussite aux concours et carrière d''honneur.⟧ ⟦0,ici:70 Avec le %70%, elle donne la stratégie, la religion ou la médecine.⟧ ⟦paix+,ici:71 Avec l''%71%, elle donne la bonté et la vie paisible.⟧ ⟦0,face:32/75 Face à %32% ou %75%, elle protège dans les procès et les opérations.⟧ ⟦voyages-,ici:82 Avec le %82%, aux palais du Serpent et du Sanglier, elle pousse aux voyages sans repos.⟧ ⟦0,ici:15/16 %15% et %16% la ⟨tourne|tournent⟩ vers la vie spirituelle.⟧',
    PartieCorps = 'Le foie et la vésicule biliaire ; l''estomac et la poitrine ; les tendons des personnes âgées.',
    Aliments = 'Plantes médicinales, infusions amères et acides, prunes, bouillons fortifiants des anciens.',
    Objets = 'Poutres et charpentes, remèdes et pharmacie, cannes, ouvrages de sagesse, autels.'
WHERE numAstre = 81;

UPDATE ASTRES SET
    DescMeta = '⟦0 Courir n''a de sens que vers un but.⟧ ⟦0 Le %82% porte le destin d''un lieu à l''autre et fait du mouvement une chance ; [celui|celle] qu''il marque doit savoir où [il|elle] va, sinon le voyage devient fuite et la route ne rapporte que de la fatigue.⟧',
    Decription = '⟦0 Le %82% ne connaît que quatre demeures, les palais des relais : Tigre, Serpent, Singe et Sanglier, où la branche de l''année le conduit ; astre secondaire du Feu et du Yang, il compte parmi les astres de la richesse.⟧ ⟦0 Il gouverne le mouvement, les voyages, les déplacements, les changements et l''activité ; il donne un naturel entreprenant, qui aime bouger.⟧ ⟦lieu- La réussite vient loin du lieu de naissance.⟧ ⟦0 Quand son palais le soutient, chaque départ rapporte.⟧ ⟦0,ici:108 Frappé par l''%108%, il s''agite en vain.⟧ ⟦0,autour:102 Sous le regard de la %102%, ses départs tournent court.⟧ \par ⟦fortune+,ici:36/26 Avec %36% ou %26%, il forme la rencontre du cheval et des biens : richesse par le commerce et les voyages.⟧ ⟦0,ici:75 Avec le %75%, il devient cheval de guerre.⟧ ⟦0,ici:28 Le %28% lui donne la fougue du combat.⟧ ⟦voyages+,ici:99/105 Sous %99% ou %105%, le cheval est entravé : les projets de départ restent bloqués.⟧ ⟦0,ici:15/16 Avec %15% ou %16%, les voyages coûtent.⟧ ⟦accidents-,autour:40 Avec le %40% en trigone, les voyages exposent aux accidents.⟧',
    PartieCorps = 'Les jambes et les pieds ; le cœur qui bat vite ; la circulation du sang.',
    Aliments = 'Mets de voyage : provisions sèches, viande de cheval séchée, thé de route.',
    Objets = 'Chevaux et véhicules, selles, valises, billets de voyage, fers à cheval.'
WHERE numAstre = 82;

UPDATE ASTRES SET
    DescMeta = '⟦0 Gouverner, pour la Terre qui reçoit et garde, c''est pourvoir.⟧ ⟦0 Reflet au Sud du souverain qui règne au Nord, le %83% tient les réserves du monde ; l''âme qui le porte a pour tâche de conserver sans avarice et de nourrir sans se vider.⟧',
    Decription = '⟦0 Chef de la série qui porte son nom, astre majeur de la Terre et du Yang, le %83% appartient au Boisseau du Sud et se compte avec les astres de la richesse ; ses domaines sont les biens, la prudence, le sens de la gestion, la stabilité et la générosité mesurée.⟧ ⟦0,brillant Brillant, il fait une personne posée, digne, [bon administrateur|bonne administratrice], qui accumule et protège.⟧ ⟦fortune+,brillant Bien placé, il assure une vie matérielle stable.⟧ ⟦0,!brillant Moins bien placé, il rend [conservateur, méfiant, attaché|conservatrice, méfiante, attachée] au confort et aux apparences.⟧ \par ⟦0,ici:104 Réuni au %104%, au Tigre ou au Singe, les seuls palais où ils se joignent, il forme le couple de l''empereur et du trésor, de grande puissance.⟧ ⟦fortune+,ici:36/26 Avec %36% ou %26%, le trésor est plein.⟧ ⟦fortune+,ici:111 Avec le %111%, la gestion devient fortune.⟧ ⟦fortune-,ici:15/16 %15% et %16% le ⟨vide|vident⟩ : la tradition parle alors de trésor ouvert aux quatre vents.⟧ ⟦fortune-,ici:99/105 Sous %99% ou %105%, ses portes se ferment et ses réserves ne servent plus.⟧ ⟦0,ici:32 Il tempère la violence du %32%.⟧ ⟦0,face:69 L''astre des %69%, qui lui fait toujours face, trouve en lui une prudence qui retient sa violence.⟧ ⟦0,ici:25 Il adoucit l''%25%.⟧',
    PartieCorps = 'L''estomac et la rate ; la digestion ; les chairs et la corpulence.',
    Aliments = 'Riz et céréales en abondance, bœuf, jujubes, miel, gâteaux de patate douce.',
    Objets = 'Coffres-forts, greniers, banques, registres comptables, clés des réserves, jarres.'
WHERE numAstre = 83;

UPDATE ASTRES SET
    DescMeta = '⟦0 Les faveurs qu''on n''a pas demandées sont les plus sûres.⟧ ⟦0 Le %84% récompense la droiture silencieuse et le devoir accompli sans témoin ; la joie qu''il apporte ne se conquiert pas, elle vient à qui a cessé de la réclamer.⟧',
    Decription = '⟦0 Protecteur discret, le %84% relève de la Terre et du Yin ; astre tertiaire bienfaisant, il est situé par le tronc de l''année.⟧ ⟦0 Il annonce les faveurs, les aides inattendues, la sérénité et la protection des maîtres spirituels.⟧ ⟦paix+ Il rend [heureux|heureuse] de peu, [bienveillant|bienveillante], souvent [religieux|religieuse], avec une chance de fond qui épargne les pires épreuves.⟧ ⟦0 Ses aides passent volontiers par la religion, la famille ou une personne charitable.⟧ \par ⟦aides+,autour:85 Quand le %85% se tient dans son cercle, les deux astres forment le couple des honneurs et des bonheurs : protection officielle et faveurs durables.⟧ ⟦0,ici:81/72 Auprès de %81% ou %72%, la foi devient un chemin.⟧ ⟦fortune+,ici:26 Auprès de la %26%, l''aisance suit.⟧ ⟦aides-,ici:15/79 %15% et %79% ⟨rend|rendent⟩ ses faveurs passagères.⟧',
    PartieCorps = 'L''estomac en paix ; la rate ; le ventre détendu.',
    Aliments = 'Riz gluant des offrandes, fruits de la pagode, gâteaux de haricots sucrés.',
    Objets = 'Porte-bonheur, amulettes, encensoirs, rouleaux de bénédiction.'
WHERE numAstre = 84;

UPDATE ASTRES SET
    DescMeta = '⟦0 Servir le ciel dans une charge humaine demande une intégrité sans faille.⟧ ⟦0 Le %85% veille sur ceux qui servent bien : l''honneur qui vient d''en haut ne demeure que chez celui qui ne trahit pas sa mission, et s''en va dès que la charge sert l''intérêt propre.⟧',
    Decription = '⟦0 Le %85% est un astre tertiaire du Feu, de polarité Yang, bienfaisant, compté parmi les astres protecteurs ; sa place suit le tronc annuel.⟧ ⟦0 Il annonce les honneurs, la protection officielle, les promotions et une conduite digne ; il attire vers les fonctions publiques.⟧ ⟦autorites+ Il fait réussir les démarches auprès des administrations.⟧ ⟦0 Il aide aussi à sortir des situations embrouillées et tempère les litiges.⟧ \par ⟦aides+,autour:84 Le %84% dans son cercle double sa protection.⟧ ⟦honneurs+,ici:20/56 Avec %20% et %56%, il promet des postes officiels.⟧ ⟦honneurs+,ici:104 Avec le %104%, il donne une autorité reconnue.⟧ ⟦reussite-,ici:99/105 %99% et %105% ⟨retarde|retardent⟩ les honneurs.⟧ ⟦honneurs-,ici:25 L''%25% fait contester ses honneurs.⟧',
    PartieCorps = 'Le cœur et la tête ; le sang bien réglé ; le port altier.',
    Aliments = 'Banquets de mandarins, mouton rôti, blé, thé offert en signe de respect.',
    Objets = 'Chapeaux et robes de mandarin, tablettes d''audience, sceaux de fonction.'
WHERE numAstre = 85;

UPDATE ASTRES SET
    DescMeta = '⟦0 Noble de cœur plus que de sang, voilà ce que demande la %86%.⟧ ⟦0 L''honneur se gagne par les bienfaits rendus ; [celui|celle] qu''elle marque attire les protecteurs parce qu''[il protège lui-même|elle protège elle-même], et perd son rang dès qu''[il|elle] oublie d''où lui viennent ses appuis.⟧',
    Decription = '⟦0 Placée par calcul, la %86% est un astre secondaire de la Terre, Yin, de nature faste, qui compte parmi les astres des honneurs.⟧ ⟦0 Elle annonce les bienfaits, la protection, la reconnaissance et l''estime des autres ; elle donne des manières distinguées, de la dignité et de la loyauté, et attire les récompenses pour services rendus.⟧ ⟦0 Sa chance est discrète mais tenace, surtout dans les carrières honorifiques.⟧ \par ⟦etudes+,ici:1 Réunie à la %1%, elle forme le couple de la grâce et de la noblesse : examens réussis, appuis et honneurs.⟧ ⟦aides+,ici:78/94 Avec %78% et %94%, les protecteurs sont nombreux.⟧ ⟦renommee+,ici:24 Avec la %24%, la réputation s''établit.⟧ ⟦aides-,ici:15/16 %15% et %16% ⟨fait|font⟩ tarder les bienfaits.⟧',
    PartieCorps = 'La rate et l''estomac ; la bouche ; les chairs bien nourries.',
    Aliments = 'Mets raffinés des grandes maisons, riz parfumé, jujubes et miel.',
    Objets = 'Titres de noblesse, blasons, bijoux de famille, vaisselle fine.'
WHERE numAstre = 86;

UPDATE ASTRES SET
    DescMeta = '⟦0 Deux charmes se disputent la %87% : l''un élève, l''autre enchaîne.⟧ ⟦0 Ce trouble de l''âme et du corps demande la vigilance envers ses propres désirs : tourné vers l''art ou la guérison, il s''ennoblit ; abandonné à lui-même, il lie celui qui croyait séduire.⟧',
    Decription = '⟦0 Astre secondaire de l''Eau, Yin et néfaste, la %87% appartient aux astres de l''amour ; le mois de naissance la place.⟧ ⟦0 Elle apporte les plaisirs, le charme trouble, les excès, les amours secrètes, mais aussi le sens esthétique et l''intuition ; son empreinte est une attirance que l''on exerce sans la chercher, une sensualité teintée de mélancolie.⟧ \par ⟦0,ici:11/67 Avec %11% et %67%, la passion domine et les excès menacent.⟧ ⟦0,autour:75 Le %75%, toujours dans son trigone, fait se heurter l''attrait et la sévérité.⟧ ⟦0,ici:95 Le %95%, qui ne la quitte pas, la tourne volontiers vers la médecine ou la pharmacie.⟧ ⟦0,ici:72/44 %72% et %44% ⟨retient|retiennent⟩ ses excès.⟧ ⟦0,ici:25 L''%25% fait des secrets amoureux une source d''ennuis.⟧',
    PartieCorps = 'Les reins et les organes génitaux ; les maladies vénériennes ; les humeurs froides.',
    Aliments = 'Vins doux, alcools de fruits, mets aphrodisiaques, huîtres et fruits de mer.',
    Objets = 'Parfums capiteux, fards, lingerie, lettres d''amour, miroirs de poche.'
WHERE numAstre = 87;

UPDATE ASTRES SET
    DescMeta = '⟦0 Un avertissement entendu à temps vaut mieux qu''une guérison.⟧ ⟦0 Le %88% porte les signes du ciel avant l''orage : qui reçoit la mauvaise nouvelle assez tôt peut en réparer les effets, et la prudence change le malheur annoncé en épreuve surmontée.⟧',
    Decription = '⟦0 Le %88% a une place fixe, le palais de la Santé, et fait pendant à l''astre des blessures, dont la place fixe est l''Entourage : astre tertiaire de l''Eau, Yin et néfaste, il compte parmi les astres de la maladie.⟧ ⟦0 Il annonce les mauvaises nouvelles, les maladies soudaines et les contrariétés ; sa lecture se fait surtout dans l''étude des périodes, quand la décennie ou l''année passe par le palais qu''il occupe.⟧ \par ⟦0 Avec son pendant de l''Entourage, il encadre la vie de deux avertissements.⟧ ⟦0,ici:25/16 Quand une période tombe sur lui, avec %25% ou %16%, la santé doit être surveillée.⟧ ⟦0,ici:95/73 %95% et %73% l''⟨adoucit|adoucissent⟩.⟧ ⟦0,majeur_brillant Un astre majeur brillant dans le palais en atténue les nouvelles.⟧',
    PartieCorps = 'Les reins et la vessie ; les maladies subites ; l''ouïe.',
    Aliments = 'Eaux froides, mets trop salés, restes mal conservés : ce que l''astre invite à éviter.',
    Objets = 'Lettres et télégrammes, messages de mauvaise nouvelle, sonnettes, enveloppes noires.'
WHERE numAstre = 88;

UPDATE ASTRES SET
    DescMeta = '⟦0 Tout don reçu en naissant est une dette envers le ciel.⟧ ⟦0 Négligé, le talent s''étiole ; cultivé, il sert autrui et honore [celui|celle] qui l''a reçu : le %89% n''est pas une gloire acquise, mais une tâche confiée.⟧',
    Decription = '⟦0 Le %89%, tertiaire, tient de la Terre et du Yang ; c''est un astre favorable que l''on place par calcul, et qui va de pair avec l''astre de la longévité.⟧ ⟦0 Il annonce les dons naturels, l''intelligence pratique, l''habileté et la faculté d''apprendre vite ; il fait des personnes ingénieuses, qui excellent dans un domaine précis plutôt qu''en tout.⟧ ⟦0 Le talent qu''il accorde reste neutre : ce sont ses voisins qui disent à quoi il sert.⟧ \par ⟦0,ici:90 Avec la %90%, il annonce un talent qui s''exerce longtemps.⟧ ⟦0,ici:70 Avec le %70%, il donne une intelligence technique.⟧ ⟦0,ici:110 Avec la %110%, il donne une intelligence littéraire.⟧ ⟦0,ici:67 Avec le %67%, il donne des talents multiples.⟧ ⟦0,ici:32/9/28/35/16 Avec %32%, %9%, %28%, %35% ou %16%, le talent sert de mauvaises fins.⟧ ⟦0,ici:15 Le %15% disperse ses talents.⟧',
    PartieCorps = 'La rate et les mains habiles ; la bouche qui goûte ; les chairs.',
    Aliments = 'Mets préparés avec adresse, gâteaux de riz ouvragés, jujubes farcies.',
    Objets = 'Outils d''artisan, instruments de musique, pinceaux, œuvres faites main.'
WHERE numAstre = 89;

UPDATE ASTRES SET
    DescMeta = '⟦0 Durer demande moins de force que de calme.⟧ ⟦0 La %90% nourrit la vie longue de patience et de bienveillance : [celui|celle] qu''elle marque apprend à ménager son souffle, à ne pas s''user en colères inutiles, et à vieillir sans amertume.⟧',
    Decription = '⟦0 Compagne de l''astre du talent, la %90% appartient elle aussi à la Terre, mais au Yin ; ce petit astre faste se place par calcul.⟧ ⟦sante+ Elle annonce une santé solide et une vie longue.⟧ ⟦paix+ Elle donne la bonté et la sérénité, un caractère paisible, patient, qui traverse les années sans aigreur.⟧ ⟦0,ici:5/6/88/112 Auprès de %5%, %6%, %88% ou %112%, elle soutient la résistance du corps.⟧ \par ⟦0,ici:81 Avec la %81%, la longévité se double de sagesse.⟧ ⟦0,ici:36/83 Avec %36% et %83%, la longévité s''accompagne d''une vieillesse aisée.⟧ ⟦0,ici:89 Avec le %89%, les talents durent toute la vie.⟧ ⟦0,ici:5/108/15 %5%, %108% ou %15% en ⟨diminue|diminuent⟩ les effets sans les effacer.⟧',
    PartieCorps = 'La rate et l''estomac qui digèrent bien ; les chairs fermes ; les dents des anciens.',
    Aliments = 'Pêches de longévité, bouillie de riz aux jujubes, patates douces, nouilles longues.',
    Objets = 'Caractère de longévité brodé, pins et grues en peinture, cannes sculptées.'
WHERE numAstre = 90;

UPDATE ASTRES SET
    DescMeta = '⟦0 On n''est blessé que là où l''on a laissé entrer.⟧ ⟦0 La %91% apprend le discernement dans les liens : [celui|celle] qu''elle marque choisit ses compagnons avec soin, pardonne sans oublier la leçon, et cesse d''attendre des autres ce qu''ils ne peuvent donner.⟧',
    Decription = '⟦0 Néfaste, de Terre et de polarité Yang, rangée avec les astres de la maladie, la %91% occupe toujours le palais de l''Entourage, comme l''astre messager celui de la Santé.⟧ ⟦0 Elle annonce les déboires venus des proches, les trahisons d''amis, les pertes par la faute d''autrui et les peines morales ; sa lecture se fait dans l''étude des périodes, quand une décennie ou une année traverse sa place.⟧ \par ⟦0,ici:16/25 Dans une telle période, avec %16% ou %25%, il faut craindre les pertes et les chagrins.⟧ ⟦0,ici:72/44/21 %72%, %44% et %21% en ⟨adoucit|adoucissent⟩ l''effet.⟧ ⟦0,majeur_brillant Un astre majeur brillant en fait ici une simple épreuve.⟧',
    PartieCorps = 'L''estomac noué par les contrariétés ; la rate ; les chairs meurtries.',
    Aliments = 'Repas partagés avec des inconnus, mets offerts par intérêt, nourriture trop lourde.',
    Objets = 'Lettres de rupture, promesses non tenues, dettes impayées, objets prêtés non rendus.'
WHERE numAstre = 91;

UPDATE ASTRES SET
    DescMeta = '⟦0 Nourrir autrui fut la première des vertus et reste la plus simple.⟧ ⟦0 La %92% est le foyer qui rassasie le monde : [celui|celle] qu''elle marque reçoit l''abondance en proportion de ce qu''[il|elle] donne à manger, et la perd [s''il|si elle] garde la table pour [lui seul|elle seule].⟧',
    Decription = '⟦0 Rangée avec les astres de la richesse et située par le tronc annuel, la %92%, petite étoile tertiaire de la Terre, est de nature heureuse.⟧ ⟦0 Elle annonce la bonne table, l''abondance de nourriture, les revenus liés à l''alimentation et l''hospitalité ; elle rend [gourmand, accueillant, doué|gourmande, accueillante, douée] pour la cuisine ou le commerce de bouche.⟧ ⟦0 Là où elle se tient, la maison ne manque pas de quoi recevoir.⟧ \par ⟦revenus+,ici:26 Avec la %26%, la table est riche et le commerce prospère.⟧ ⟦revenus+,autour:36 Le %36% dans son cercle assure au commerce de bouche des rentrées régulières.⟧ ⟦mondanites+,ici:22 Avec le %22%, les banquets se multiplient.⟧ ⟦0,ici:10/98 Avec %10% et %98%, la gourmandise coûte cher.⟧ ⟦0,face:6 Avec le %6% en face, elle fatigue l''estomac.⟧',
    PartieCorps = 'L''estomac et la bouche ; la rate qui transforme les aliments ; le goût.',
    Aliments = 'Banquets et grandes tablées, bœuf braisé, riz gluant, mets sucrés, jujubes et miel.',
    Objets = 'Marmites, fourneaux, baguettes et bols, garde-manger, restaurants.'
WHERE numAstre = 92;

UPDATE ASTRES SET
    DescMeta = '⟦0 Tenir le sceau sans s''en servir pour soi : toute la loyauté du %93% est là.⟧ ⟦0 Astre de la justice et du service, il trouve sa grandeur dans la mesure et la défense de ceux qui n''ont pas de voix, et perd son éclat dès que le sceau devient instrument de faveur.⟧',
    Decription = '⟦0 On nomme le %93% l''astre du sceau : astre majeur d''Eau, Yang, rattaché au Boisseau du Sud et membre de la série du trésor, il gouverne la loyauté, le sens du service, la justice, la protection et l''élégance.⟧ ⟦0,brillant Brillant, il fait une personne digne, serviable, équitable, qui réussit dans les fonctions de confiance, l''administration ou la mode.⟧ ⟦0,dechu Déchu, il rend [hésitant, dépendant|hésitante, dépendante] de l''avis d''autrui, et expose à porter les fautes des autres.⟧ \par ⟦0,ici:104,autour:80+17 Réuni au %104% au palais du Dragon ou du Chien, il se trouve pris entre le %80% et les %17%.⟧ ⟦autorites-,flanc:75+25 Encadré par le %75% et l''%25%, il est dit « sceau entre le châtiment et l''obstacle » : risque de procès.⟧ ⟦fortune+,flanc:26+36 Encadré par la %26% et le %36%, il est dit « sceau entre deux prospérités » : fortune et honneurs.⟧ ⟦0,ici:25/32 Il tempère %25% et %32%.⟧ ⟦honneurs+,ici:20/56 Avec %20% et %56%, il annonce une fonction officielle.⟧',
    PartieCorps = 'La vessie et les reins ; la peau et le visage ; les voies urinaires.',
    Aliments = 'Poissons et fruits de mer, soupes claires, haricots, mets servis avec cérémonie.',
    Objets = 'Sceaux de fonction, vêtements de cérémonie, uniformes, coffrets à sceau, tissus fins.'
WHERE numAstre = 93;

UPDATE ASTRES SET
    DescMeta = '⟦0 De nuit, sans se nommer, vient le protecteur que l''on n''attendait pas.⟧ ⟦0 L''aide la plus précieuse est celle qui ne se montre pas : le %94% apprend à reconnaître ses bienfaiteurs cachés, et à rendre à son tour des services dont personne ne saura l''auteur.⟧',
    Decription = '⟦0 Noble de la nuit, le %94% est un astre secondaire du Feu, Yin, rattaché au Boisseau du Sud ; compté avec les six astres favorables, il se place d''après le tronc de l''année et fait couple avec le noble du jour.⟧ ⟦0 Son apport : l''aide discrète des protecteurs, souvent féminine ou venue de l''ombre, les recommandations, les succès aux examens et une réputation honnête ; il donne de l''élégance, le sens des convenances, et fait arriver les occasions à l''improviste.⟧ \par ⟦0,autour:78 Avec le %78% dans son cercle, il complète la paire des nobles, l''un veillant le jour, l''autre la nuit.⟧ ⟦etudes+,ici:110/109 Avec %110% et %109%, il favorise les concours.⟧ ⟦aides+,ici:63 Avec la %63%, il attire des appuis féminins.⟧ ⟦aides+,ici:93 Avec le %93%, il attire des appuis administratifs.⟧ ⟦aides-,ici:15/16 Avec %15% ou %16%, les protecteurs s''évanouissent.⟧ ⟦aides-,ici:25 L''%25% rend les protecteurs méfiants.⟧',
    PartieCorps = 'Le cœur et les vaisseaux ; la tête ; la poitrine.',
    Aliments = 'Mets servis lors des visites nocturnes, gâteaux de riz, thé au lotus.',
    Objets = 'Lettres de recommandation secrètes, lanternes de nuit, sceaux privés.'
WHERE numAstre = 94;

UPDATE ASTRES SET
    DescMeta = '⟦0 Soigner est un service sacré, et le %95% en confie le don à quelques-uns.⟧ ⟦0 Ce don exige d''abord de se soigner soi-même, de corps et d''esprit : on ne guérit bien que ce que l''on a compris en soi.⟧',
    Decription = '⟦0 Astre tertiaire de l''Eau, bienfaisant, le %95% est placé par le mois de naissance et rangé près des astres de la maladie.⟧ ⟦0 Il annonce la guérison, les dons pour les soins, la pharmacie et l''herboristerie ; il rend [attentif|attentive] à la santé et attire vers les métiers qui soignent.⟧ ⟦0 Partout, il atténue les maux que ses voisins annoncent et hâte les convalescences.⟧ \par ⟦0,ici:81 Avec la %81%, il fait [le médecin|la médecin].⟧ ⟦0 Auprès d''un malade, sa présence rend les traitements plus sûrs.⟧ ⟦0,ici:5/6 Il amortit les maladies annoncées par %5% et %6%.⟧ ⟦0,ici:87 La %87%, qui l''accompagne toujours, l''oriente aussi vers les remèdes de l''intimité.⟧',
    PartieCorps = 'Les reins et la vessie ; le système immunitaire ; les eaux du corps.',
    Aliments = 'Herbes médicinales, ginseng, tisanes, bouillons aux plantes, racines de réglisse.',
    Objets = 'Trousses de médecin, aiguilles d''acupuncture, mortiers à remèdes, herbiers.'
WHERE numAstre = 95;

UPDATE ASTRES SET
    DescMeta = '⟦0 Croissant de lune, douceur encore sans pleine force : le %96% aide sans bruit.⟧ ⟦0 La délicatesse et l''écoute sont ses armes ; [celui|celle] qu''il marque éclaire par sa discrétion et découvre qu''une présence attentive soulage plus qu''un long discours.⟧',
    Decription = '⟦0 Le cortège du maître de l''année compte le %96% parmi ses génies annuels : c''est un astre tertiaire de l''Eau, Yin et faste.⟧ ⟦0 Il apporte la douceur, l''aide des femmes, la sensibilité et l''intelligence fine ; la personne qu''il touche est délicate, bienveillante, intuitive, et réussit par le tact.⟧ \par ⟦0,ici:63,brillant:63 Avec la %63% brillante, il renforce la grâce et l''aide féminine.⟧ ⟦0 Lu avec son pendant du Yang, il équilibre l''intelligence et la douceur.⟧ ⟦paix-,ici:25/87 %25% et %87% le ⟨rend|rendent⟩ trop émotif.⟧ ⟦aides+,face:72 La %72%, qui lui fait toujours face, en fait une aide précieuse.⟧',
    PartieCorps = 'Les reins et les humeurs de la femme ; la peau fine ; le sommeil.',
    Aliments = 'Mets doux et rafraîchissants, soupes de lotus, lait de soja, poires.',
    Objets = 'Éventails, voiles de soie, petits miroirs, objets de toilette.'
WHERE numAstre = 96;

UPDATE ASTRES SET
    DescMeta = '⟦0 Vif comme le soleil du matin, le %97% éveille l''esprit avant le corps.⟧ ⟦0 Sa clarté est un don à partager : [celui|celle] qu''il marque éclaire les autres par son intelligence et sa gaîté, à condition de ne pas se disperser en mille lueurs qui n''éclairent rien.⟧',
    Decription = '⟦0 Génie annuel dont la place suit la branche de naissance, le %97%, petit astre du Feu, Yang et favorable, fait paire avec son pendant du Yin⦃flanc:66  ; il se tient au palais qui suit celui du %66%⦄.⟧ ⟦0 Il donne l''intelligence vive, la gaîté, la générosité et la perspicacité ; il attire la bienveillance des hommes de l''entourage et garde l''optimisme dans l''adversité.⟧ ⟦0 Sa chance est discrète : elle ouvre des portes plutôt qu''elle n''apporte des biens.⟧ \par ⟦0,ici:64,brillant:64 Avec le %64% brillant, il renforce la clarté et les appuis masculins.⟧ ⟦0 Lu avec son pendant du Yin, il gagne en finesse d''esprit.⟧ ⟦0,ici:28 Près du %28%, l''esprit devient impatient.⟧ ⟦0,ici:110/109 %110% et %109% ⟨tourne|tournent⟩ son intelligence vers les lettres.⟧',
    PartieCorps = 'Le cœur et la langue ; les yeux vifs ; le teint clair.',
    Aliments = 'Thé du matin, abricots, mets grillés légers, gâteaux de blé.',
    Objets = 'Lampes, bougies, jouets d''éveil, instruments d''astronomie.'
WHERE numAstre = 97;

UPDATE ASTRES SET
    DescMeta = '⟦0 Goutte à goutte, le vase se vide sans qu''on voie la fêlure.⟧ ⟦0 La %98% appelle à la vigilance envers ce qui s''en va par petites quantités : la mesure gardée dans les petites choses sauve les grandes, et [celui|celle] qu''elle marque apprend l''économie sans tomber dans la mesquinerie.⟧',
    Decription = '⟦0 Quatrième du cycle des lettrés⦃flanc:68 , après le %68%⦄, la %98% relève du Feu et du Yin ; c''est un astre tertiaire néfaste⦃face:10 , qui se lit avec la %10%, toujours en face d''elle⦄.⟧ ⟦0 Elle annonce les dépenses courantes, l''argent qui file, les petits vols, les objets égarés et une certaine légèreté de gestion ; elle rend [dépensier|dépensière] dans le détail, mais aussi [généreux|généreuse] et mobile.⟧ \par ⟦0,face:10 Aux palais du Chat et du Coq, où la %98% et la %10% se font face, elles favorisent le commerce rapide et l''argent qui circule.⟧ ⟦fortune-,face:10 Hors de ces deux palais, la %98% et la %10% vident la bourse.⟧ ⟦0,ici:82 Avec le %82%, les frais de déplacement pèsent.⟧ ⟦0,ici:83 Le %83% en compense les fuites.⟧',
    PartieCorps = 'L''intestin grêle ; les petites pertes de sang ; le cœur fatigué.',
    Aliments = 'Grignotages, friandises achetées en chemin, mets de rue, boissons sucrées.',
    Objets = 'Menue monnaie, porte-monnaie, objets perdus, petits achats inutiles.'
WHERE numAstre = 98;

UPDATE ASTRES SET
    DescMeta = '⟦0 Certains chemins doivent être coupés pour que d''autres s''ouvrent.⟧ ⟦0 Tranchant du Métal posé en travers de la route, la %99% fait des ruptures une nécessité du destin : ce qui tombe tôt laisse place à ce qui doit croître, et [celui|celle] qu''elle touche apprend à recommencer sans confondre l''obstacle avec la fin.⟧',
    Decription = '⟦0 La %99%, de l''élément Métal, n''est pas un astre placé : elle barre les deux palais voisins qu''elle couvre et coupe leur élan.⟧ ⟦0 Son effet se fait sentir surtout dans la première moitié de la vie, jusque vers trente ans, puis s''affaiblit.⟧ ⟦0 Elle réduit la force des astres favorables de ces palais, mais elle arrête aussi la nuisance des néfastes⦃ici:32/9/15/16  : %32%, %9%, %15% et %16% y ⟨perd|perdent⟩ ⟨son|leur⟩ tranchant⦄.⟧ ⟦reussite- Ce que ces palais promettent vient en retard, et les choses y commencent par un échec.⟧ \par ⟦0 Des deux palais barrés, celui dont la parité répond à l''année étudiée reçoit le coup le plus fort, l''autre n''en garde qu''une trace.⟧ ⟦voyages+,ici:82 Sous la barre, le %82% est un cheval entravé.⟧ ⟦fortune-,ici:83 Sous la barre, le %83% est un trésor fermé.⟧ ⟦0,ici:25 L''%25% y perd au contraire son venin.⟧ ⟦0,ici:105 Lorsque la %105% couvre le même palais, les deux barres se neutralisent en partie.⟧',
    PartieCorps = 'Les poumons et la respiration coupée ; la peau et les cicatrices ; les membres sectionnés.',
    Aliments = 'Mets tranchés et découpés, repas interrompus, nourriture froide de la veille.',
    Objets = 'Lames et ciseaux, barrières, routes coupées, ponts rompus, fils tranchés.'
WHERE numAstre = 99;

UPDATE ASTRES SET
    DescMeta = '⟦0 Une règle qui ne plie jamais finit par casser, et la %100% le sait mieux qu''aucune autre.⟧ ⟦0 La droiture n''a pas besoin de raideur : [celui|celle] qu''elle marque doit trouver la souplesse qui garde le cap sans l''entêtement, car la rigidité blesse autant que la faiblesse.⟧',
    Decription = '⟦0 Dernier génie du cortège annuel, la %100% se tient au palais qui précède celui du maître de l''année ; astre tertiaire du Métal et néfaste, elle se règle sur la branche annuelle.⟧ ⟦0 Elle annonce les obstinations, les heurts avec l''autorité, les querelles de principe et les sanctions ; elle donne un esprit franc, indépendant, rétif aux compromis, qui suit sa voie sans attendre d''aide et réussit mieux seul qu''en équipe.⟧ \par ⟦autorites-,ici:75 Avec le %75%, les heurts mènent aux procès.⟧ ⟦0,ici:27 Avec l''%27%, l''obstination devient autorité dure.⟧ ⟦0,ici:81 La %81% l''adoucit et tourne sa droiture vers la défense de la justice.⟧',
    PartieCorps = 'Les poumons et la poitrine raide ; la nuque ; la peau sèche.',
    Aliments = 'Mets secs et durs, biscuits de voyage, thé sans sucre, oignons verts.',
    Objets = 'Règles et équerres, tablettes d''audience, pieux et piquets, barres de fer.'
WHERE numAstre = 100;

UPDATE ASTRES SET
    DescMeta = '⟦0 Premier souffle de chaque cycle, la %101% rouvre ce que le temps avait fermé.⟧ ⟦0 Rien ne s''épuise tout à fait de ce qui peut recommencer : [celui|celle] qu''elle marque porte une force de renouveau qui dure autant qu''[il|elle] la nourrit, et confiance lui est demandée plus que prudence.⟧',
    Decription = '⟦0 Le cycle de longévité s''ouvre sur la %101%, astre tertiaire de l''Eau, bienfaisant, qui annonce la vitalité, un départ heureux, la croissance et la bonne santé.⟧ ⟦0 Elle donne un naturel vif et bienveillant, prompt à se remettre des épreuves et qui garde longtemps sa jeunesse d''esprit.⟧ ⟦reussite+ Ce qu''elle touche commence bien et grandit.⟧ \par ⟦sante+,ici:90/81 Avec %90% ou %81%, elle promet la longévité.⟧ ⟦fortune+,ici:26 Avec la %26%, elle promet une aisance qui croît.⟧ ⟦0 Pour la descendance, elle promet des enfants robustes.⟧ ⟦0,ici:15/16 %15% et %16% en ⟨disperse|dispersent⟩ la vitalité.⟧ ⟦reussite-,ici:99 La %99% retarde l''éclosion de ce qu''elle promet.⟧',
    PartieCorps = 'Les reins, source de la vie ; la croissance des os ; la vigueur de la jeunesse.',
    Aliments = 'Œufs, graines germées, lait, soupes de haricots noirs, châtaignes nouvelles.',
    Objets = 'Graines et semences, berceaux, registres de naissance, pousses en pot.'
WHERE numAstre = 101;

UPDATE ASTRES SET
    DescMeta = '⟦0 Mourir à un état pour renaître à un autre : la %102% du cycle de vie ne parle pas de la fin de la personne.⟧ ⟦0 Laisser partir ce qui a fait son temps est un renoncement qui libère, et la vie reprend, sous une autre forme, dès que l''on cesse de retenir ce qui s''en va.⟧',
    Decription = '⟦0 Huitième station du cycle de longévité⦃flanc:5+42 , entre la %5% qu''elle suit et le %42% qu''elle précède⦄, la %102% est un astre tertiaire de l''Eau, néfaste ; elle annonce la fin d''un état, le renoncement, la stagnation et le détachement.⟧ ⟦0 Elle rend [réservé, peu démonstratif, enclin|réservée, peu démonstrative, encline] à garder ses ressources cachées ; là où elle se tient, les choses dorment plus qu''elles ne disparaissent.⟧ \par ⟦fortune+,ici:26/36 Avec %26% ou %36%, elle annonce une richesse discrète, mise à l''abri.⟧ ⟦0,ici:23/79 Avec %23% ou %79%, elle donne un goût pour la méditation.⟧ ⟦deuils-,ici:3/60 Avec %3% ou %60%, les deuils se précisent.⟧ ⟦0,ici:72 La %72% ramène l''élan vital.⟧',
    PartieCorps = 'Les reins épuisés ; les os ; le froid des extrémités.',
    Aliments = 'Mets froids, aliments conservés, riz des offrandes funéraires, eau de riz.',
    Objets = 'Cercueils, linceuls, objets abandonnés, horloges arrêtées.'
WHERE numAstre = 102;

UPDATE ASTRES SET
    DescMeta = '⟦0 Inscrire le nom des défunts, c''est les garder parmi les vivants.⟧ ⟦0 La %103% fait du devoir de mémoire une piété active : honorer ceux qui ont précédé apaise, et le culte bien tenu des ancêtres devient un abri pour la descendance.⟧',
    Decription = '⟦0 Parmi les génies du cortège du maître de l''année, la %103% tient le rôle du deuil : c''est un astre du Métal, tertiaire et néfaste, que la branche de l''année place.⟧ ⟦0 Elle annonce les deuils, les tristesses familiales, les maladies des proches et les cérémonies funéraires ; elle rend grave, fidèle à la tradition des siens, [sujet|sujette] aux contrariétés de famille.⟧ \par ⟦deuils-,flanc:77 Voisine des %77%, elle annonce des larmes et des deuils répétés.⟧ ⟦0,ici:44 La %44%, qui partage toujours son palais, en atténue la portée.⟧ ⟦0 Le culte des ancêtres bien tenu en fait une protection.⟧',
    PartieCorps = 'Les poumons qui soupirent ; la peau pâle ; la poitrine serrée.',
    Aliments = 'Offrandes aux ancêtres : riz blanc, poulet bouilli, alcool de riz, fruits.',
    Objets = 'Tablettes funéraires, autels des ancêtres, encensoirs, registres de famille.'
WHERE numAstre = 103;

UPDATE ASTRES SET
    DescMeta = '⟦0 Régner commence par se gouverner soi-même.⟧ ⟦0 Étoile polaire autour de laquelle tourne le ciel, souverain du Boisseau du Nord, l''%104% appelle l''âme à tenir le centre, à protéger et à ordonner ; sans ministres ni vertu, elle ne connaît que la solitude du trône.⟧',
    Decription = '⟦0 Astre majeur de la Terre, de polarité Yin, du Boisseau du Nord, à la tête de la série impériale, l''%104% gouverne la dignité, l''autorité, la protection, le sens des responsabilités et la capacité de commander ; sa place décide de celle des autres astres majeurs.⟧ ⟦0,brillant Brillant, notamment dans le palais du Cheval, il fait une personne noble, généreuse, respectée, qui s''élève et protège les siens ; il atténue les maux et dissout une part des astres néfastes.⟧ ⟦0,!brillant Moins bien placé, il rend [orgueilleux|orgueilleuse], autoritaire, crédule envers les flatteurs, et [seul|seule] au sommet.⟧ \par ⟦aides+,autour:58+30 Avec %58% et %30% dans son cercle, il forme la cour de l''empereur : soutiens, pouvoir et réussite.⟧ ⟦0,ici:83 Avec le %83%, il forme le couple du souverain et du trésor.⟧ ⟦0,ici:69 Avec les %69%, il change la violence en pouvoir.⟧ ⟦0,ici:45 Avec le %45%, l''autorité se mêle de rébellion.⟧ ⟦0,ici:67 Avec le %67%, l''empereur est distrait par les plaisirs.⟧ ⟦0,ici:93 Avec le %93%, ce qui n''arrive qu''au Dragon et au Chien, il tombe dans les filets.⟧ ⟦aides-,ici:15/16,!autour:58/30/78/94/110/109 Sans astre favorable dans son cercle, avec %15% ou %16%, il est un souverain sans ministres.⟧ ⟦0,ici:99/105 %99% et %105% ⟨diminue|diminuent⟩ son éclat.⟧ ⟦0,ici:27/24 %27% et %24% l''⟨accroît|accroissent⟩.⟧',
    PartieCorps = 'La rate et l''estomac ; le sommet de la tête ; le teint et les chairs.',
    Aliments = 'Riz impérial, bœuf, jujubes et miel, mets dorés servis en abondance, thé de cour.',
    Objets = 'Sceau impérial, trône, robe pourpre, jade, couronne, bâton de commandement.'
WHERE numAstre = 104;

UPDATE ASTRES SET
    DescMeta = '⟦0 Tout est prêté, rien n''est à soi : c''est le murmure de la %105%.⟧ ⟦0 Vide du Feu, flamme qui consume ce qu''elle entoure, elle mène [celui|celle] qu''elle touche, avec l''âge, à trouver dans le détachement une liberté que l''abondance ne donnait pas.⟧',
    Decription = '⟦0 La %105%, de l''élément Feu, n''est pas un astre placé : elle recouvre deux palais voisins et les rend vides, comme si leurs astres parlaient à voix basse.⟧ ⟦0 Elle pèse surtout sur la seconde moitié de la vie, après trente ans, et s''estompe passé soixante ans.⟧ ⟦0 Elle affaiblit ce que promettent les astres favorables des palais couverts, mais retient aussi les néfastes⦃ici:28/35/75  : %28%, %35% et %75% y ⟨perd|perdent⟩ de ⟨sa|leur⟩ force⦄.⟧ \par ⟦0 Le partage entre les deux palais suit la parité : le plus touché est celui qui s''accorde avec l''année considérée.⟧ ⟦fortune-,ici:36/26 Sous cette barre, %36% et %26% ne ⟨retient|retiennent⟩ plus l''argent.⟧ ⟦0,ici:82 Le %82% y tourne en rond.⟧ ⟦0,ici:25 L''%25% y devient presque inoffensif.⟧ ⟦0,ici:99 Quand la %99% couvre le même palais, les deux effets se contrarient et s''atténuent l''un l''autre.⟧',
    PartieCorps = 'Le cœur et l''esprit qui se vident ; le sang qui manque ; la fatigue de l''âge.',
    Aliments = 'Mets creux et légers, bouillons sans viande, thé léger, jeûnes rituels.',
    Objets = 'Cercles vides, bols retournés, maisons inhabitées, lanternes éteintes.'
WHERE numAstre = 105;

UPDATE ASTRES SET
    DescMeta = '⟦0 S''opposer à l''autorité du temps n''est juste que pour une juste cause.⟧ ⟦0 La %106% ouvre la fissure face au maître de l''année ; [celui|celle] qu''elle marque doit choisir ses combats et apprendre à rompre sans détruire, à contester sans haïr.⟧',
    Decription = '⟦0 ⦃face:66 Toujours en face du %66%,⦄ la %106% est un astre tertiaire du Feu, néfaste, du cortège annuel.⟧ ⟦0 Elle annonce les oppositions, les ruptures, les contestations et les dégâts matériels ; la tradition lui attribue aussi les maux de dents.⟧ ⟦0 Elle donne un esprit frondeur, qui conteste, rompt et recommence, supporte mal les contraintes et quitte ce qui l''enferme ; mise au service d''une réforme, cette énergie devient une force.⟧ \par ⟦0,ici:45/46 Avec %45% ou %46%, les ruptures sont nettes.⟧ ⟦0,ici:8 Avec la %8%, les disputes finissent en séparation.⟧ ⟦autorites-,ici:75 Avec le %75%, les contestations vont en justice.⟧ ⟦0,ici:21 Le %21% tempère son esprit de contradiction.⟧',
    PartieCorps = 'Les dents et les gencives ; le cœur agité ; la bouche.',
    Aliments = 'Mets durs à mâcher, os à ronger, noix et graines à casser, sucreries qui abîment les dents.',
    Objets = 'Objets fendus, murs lézardés, contrats rompus, outils cassés.'
WHERE numAstre = 106;

UPDATE ASTRES SET
    DescMeta = '⟦0 À l''avant des troupes, jamais à l''abri derrière elles : ainsi se tient le %107%.⟧ ⟦0 Le commandement se mérite au front, et le courage n''a de valeur que mis au service d''une cause ; [celui|celle] qu''il marque conduit par l''exemple et répond de ceux qu''[il|elle] mène.⟧',
    Decription = '⟦0 Cinquième du cycle des lettrés, le %107% appartient au Bois ; astre tertiaire faste, il donne le courage, le commandement, l''esprit de conquête, l''autorité naturelle et une part d''orgueil.⟧ ⟦0 La personne qu''il touche est décidée, combative, faite pour diriger ; elle supporte mal d''obéir et s''impose par l''allant plus que par la ruse.⟧ \par ⟦0,ici:27/69 Avec %27% ou %69%, il renforce le commandement.⟧ ⟦lieu-,ici:82 Avec le %82%, il est le général à cheval, fait pour les conquêtes lointaines.⟧ ⟦0,ici:75 Avec le %75%, l''ardeur tourne à la violence.⟧ ⟦0,ici:93 Le %93% lui donne le sens de la justice.⟧ ⟦0,ici:110 La %110% lui donne le goût de la stratégie écrite.⟧',
    PartieCorps = 'Le foie et la colère ; les tendons et les muscles ; les yeux perçants.',
    Aliments = 'Rations de campagne, viande grillée, mets aigres et forts, alcool de victoire.',
    Objets = 'Bannières, épées de commandement, cartes d''état-major, médailles, casques.'
WHERE numAstre = 107;

UPDATE ASTRES SET
    DescMeta = '⟦0 Au plus bas du cycle, la flamme paraît morte ; elle couve.⟧ ⟦0 L''%108% montre que du néant même renaît la vie : [celui|celle] qu''elle marque connaît les ruptures et les solitudes, mais aussi la faculté rare de repartir de rien.⟧',
    Decription = '⟦0 Au dixième rang du cycle de longévité⦃flanc:42+62 , entre le %42% qui la précède et la %62% qui la suit⦄, l''%108% est un astre néfaste de la Terre, qui ne se tient jamais hors des quatre palais de relais, Tigre, Serpent, Singe et Sanglier.⟧ ⟦0 Elle annonce l''épuisement des forces, la rupture d''un lien, l''isolement et les situations sans appui ; elle forge des caractères indépendants, qui se font seuls.⟧ \par ⟦fortune-,ici:15/16 Avec %15% et %16%, les pertes sont lourdes.⟧ ⟦0,ici:7 Avec le %7%, la solitude domine.⟧ ⟦0,autour:52 La %52% dans son cercle l''isole plus encore.⟧ ⟦reussite-,ici:26/36 Avec %26% ou %36%, on dit que l''extinction trouve son renouveau : la fortune vient après la ruine.⟧ ⟦0 Trois palais plus loin, le cycle rouvre sur la naissance et ramène l''élan.⟧ ⟦0,ici:82 Le %82% près d''elle s''épuise en courses vaines.⟧',
    PartieCorps = 'L''estomac vide ; la rate épuisée ; les chairs amaigries.',
    Aliments = 'Nourriture de disette, riz clair, racines sauvages, bouillon maigre.',
    Objets = 'Feux éteints, cendres, puits taris, cordes rompues.'
WHERE numAstre = 108;

UPDATE ASTRES SET
    DescMeta = '⟦0 Parole qui coule et charme, l''éloquence peut guérir ou tromper.⟧ ⟦0 Eau du verbe, le %109% confie le don d''émouvoir ; l''art élève lorsqu''il dit le vrai, et [celui|celle] qui le porte doit mettre sa voix au service de ce qui est beau et juste.⟧',
    Decription = '⟦0 Lettre de l''Eau et du Yin, le %109% appartient au Boisseau du Nord ; l''heure de naissance fixe cet astre secondaire, compté avec les six favorables comme avec les astres des lettres, et son compagnon est l''autre lettre, celle du Métal.⟧ ⟦0 Il donne l''éloquence, les talents artistiques, la musique, la poésie, la finesse et le charme.⟧ ⟦0,brillant Brillant, et plus encore dans les palais du Buffle, du Serpent et du Coq, il fait l''artiste, [l''orateur, le lettré séduisant|l''oratrice, la lettrée séduisante].⟧ ⟦0,dechu Déchu, comme dans les palais du Tigre, du Cheval et du Chien, il rend [beau parleur|belle parleuse] sans profondeur.⟧ \par ⟦etudes+,ici:110 Avec la %110%, il forme le couple des lettres, promesse d''études réussies et de réputation.⟧ ⟦etudes+,ici:24 Avec la %24%, il assure le succès aux concours.⟧ ⟦0,ici:67/11 Avec %67% ou %11%, il fait l''artiste de spectacle.⟧ ⟦accidents-,ici:45 Avec le %45%, le lettré connaît les revers et les dangers de l''eau.⟧ ⟦0,ici:25 Avec l''%25%, les écrits attirent les ennuis.⟧',
    PartieCorps = 'Les reins et les oreilles ; la voix et la gorge qui chantent.',
    Aliments = 'Thé parfumé, poissons délicats, fruits de mer fins, gâteaux de lotus.',
    Objets = 'Instruments de musique, recueils de poèmes, partitions, flûtes, pinceaux de calligraphe.'
WHERE numAstre = 109;

UPDATE ASTRES SET
    DescMeta = '⟦0 Fixer la pensée dans l''écrit, c''est l''obliger à la rigueur.⟧ ⟦0 Métal de la lettre qui ordonne, la %110% fait de la culture une discipline : l''esprit s''élève par l''étude patiente, et la réussite dépend de la netteté de ce que l''on pense avant d''écrire.⟧',
    Decription = '⟦0 Lettre du Métal et du Yang, la %110% relève du Boisseau du Sud ; secondaire placé par l''heure de naissance, elle compte parmi les six favorables et fait paire avec la lettre de l''Eau.⟧ ⟦0 Elle gouverne les études, les écrits, les diplômes, les documents officiels et la culture.⟧ ⟦0,brillant Brillante, et plus encore au Buffle, au Serpent et au Coq, elle fait [le lettré, l''écrivain, le fonctionnaire instruit|la lettrée, l''écrivaine, la fonctionnaire instruite].⟧ ⟦etudes-,dechu Déchue, comme au Tigre, au Cheval et au Chien, elle expose aux erreurs d''écrit et aux diplômes inutiles.⟧ \par ⟦etudes+,ici:109 Réunie au %109%, elle promet des études réussies et des titres.⟧ ⟦etudes+,autour:64+81+36 Avec le %64%, la %81% et le %36% dans son cercle, elle complète la configuration des lauréats.⟧ ⟦etudes+,ici:24 Avec la %24%, la réussite aux concours est assurée.⟧ ⟦0,ici:45 Avec le %45%, le lettré se noie dans les difficultés.⟧ ⟦0,ici:25 Avec l''%25%, les papiers causent des soucis.⟧ ⟦0,flanc:15 Le %15%, toujours à son flanc, rappelle qu''un savoir mal gardé se perd : les études veulent de la constance.⟧',
    PartieCorps = 'Les poumons et le nez ; la peau ; les mains qui écrivent.',
    Aliments = 'Poires, riz blanc des lettrés, thé vert, mets légèrement épicés.',
    Objets = 'Livres et manuels, diplômes, encre et papier, cachets, bibliothèques.'
WHERE numAstre = 110;

UPDATE ASTRES SET
    DescMeta = '⟦0 Argent et force sont des instruments, jamais des fins.⟧ ⟦0 Métal de la décision, le %111% tranche pour agir ; l''âme qu''il marque doit s''en servir sans s''y réduire, et garder la douceur dans la fermeté.⟧',
    Decription = '⟦0 Le %111% est l''astre des finances : majeur, du Métal et du Yin, il se range au Boisseau du Nord, dans la série impériale et parmi les astres de la richesse, et gouverne l''argent, la décision, le courage, la rigueur et l''action.⟧ ⟦0,brillant Brillant, il fait [le financier, le commerçant|la financière, la commerçante], le militaire, une personne énergique, franche, qui réussit par l''effort.⟧ ⟦0,dechu Déchu, il rend rigide, solitaire, [malchanceux|malchanceuse] en affaires.⟧ ⟦0,femme Chez une femme, la tradition voit dans cet astre un caractère indépendant et un risque de solitude.⟧ \par ⟦reussite-,ici:67 Avec le %67%, l''argent se fait attendre jusqu''à la maturité.⟧ ⟦fortune+,ici:67 Le %67% à ses côtés, il amasse un capital solide.⟧ ⟦0,ici:69 Avec les %69%, la rigueur devient dureté.⟧ ⟦0,ici:83 Avec le %83%, la gestion est prudente.⟧ ⟦0,ici:93 Avec le %93%, l''argent sert des causes justes.⟧ ⟦fortune-,ici:45 Avec le %45%, les finances sont instables.⟧ ⟦fortune+,ici:26/36 %26% et %36% ⟨fait|font⟩ [du natif un grand détenteur|de la native une grande détentrice] de richesses.⟧ ⟦fortune-,ici:15/16 %15% et %16% ⟨ruine|ruinent⟩ ses finances.⟧ ⟦accidents-,ici:32/75 Avec %32% ou %75%, il expose aux coupures et aux blessures par le métal.⟧',
    PartieCorps = 'Les poumons et les voies respiratoires ; le nez ; les os et les dents.',
    Aliments = 'Poulet, riz, pêches, oignons verts, mets piquants et poivrés.',
    Objets = 'Monnaie et lingots, coffres de métal, armes, outils de forge, balances de changeur.'
WHERE numAstre = 111;

UPDATE ASTRES SET
    DescMeta = '⟦0 Pâleur des convalescences, la %112% vient avec la fatigue et s''en va avec le repos.⟧ ⟦0 Le corps parle avant de tomber : [celui|celle] qu''elle marque guérit en ralentissant et apprend que l''écoute de soi n''est pas faiblesse.⟧',
    Decription = '⟦0 Rangée parmi les astres de la maladie, la %112%, petite étoile néfaste du Feu, se place d''après le mois de naissance.⟧ ⟦0 Elle annonce les maladies légères, les langueurs, les fièvres passagères et les rechutes.⟧ ⟦sante- La santé qu''elle touche est sensible aux changements de saison et réclame une vie réglée et du repos.⟧ \par ⟦sante-,ici:5/6 Avec %5% ou %6%, les maux s''installent.⟧ ⟦0,autour:95/73 %95% et %73% dans son cercle ⟨dissipe|dissipent⟩ ces maux.⟧ ⟦sante-,ici:102/108 Près de %102% ou %108%, la convalescence se fait longue.⟧',
    PartieCorps = 'Le cœur fatigué ; les fièvres ; la circulation ralentie.',
    Aliments = 'Soupes tièdes, bouillie de riz au gingembre, infusions amères.',
    Objets = 'Couvertures, bouillottes, éventails de malade, lampes de chevet.'
WHERE numAstre = 112;

UPDATE ASTRES SET
    DescMeta = '⟦0 Sournoise, l''influence que désigne le %113% agit dans l''ombre et perd sa prise à la lumière.⟧ ⟦0 La meilleure protection contre elle est la clarté : qui vit sans secret honteux ne donne pas de prise à ce qui rôde.⟧',
    Decription = '⟦0 Astre tertiaire de l''Eau, néfaste, placé d''après le mois, le %113% annonce les influences sournoises, les peurs, les intrigues, les maléfices et les dangers que l''on ne voit pas venir.⟧ ⟦paix- Il rend [inquiet, méfiant|inquiète, méfiante], sensible à l''invisible, et [prompt|prompte] à soupçonner des ennemis dans l''entourage.⟧ \par ⟦0,ici:49 Avec les %49%, les ennemis cachés se multiplient.⟧ ⟦paix-,ici:25 Avec l''%25%, les craintes deviennent obsessions.⟧ ⟦0,ici:72/44/114 %72%, %44% et %114% ⟨protège|protègent⟩ contre ses effets.⟧',
    PartieCorps = 'Les reins et la peur qui les glace ; les os ; les nuits agitées.',
    Aliments = 'Mets préparés par des inconnus, eaux troubles, nourriture de nuit.',
    Objets = 'Amulettes, talismans, poupées de sorcellerie, coins sombres.'
WHERE numAstre = 113;

UPDATE ASTRES SET
    DescMeta = '⟦0 Percevoir le sens caché des choses engage plus qu''il ne grandit.⟧ ⟦0 Le %114% entend ce que d''autres ne perçoivent pas ; la connaissance du destin est un service et non un pouvoir, et [celui|celle] qui la reçoit doit en user avec humilité.⟧',
    Decription = '⟦0 Intuitif et tourné vers le mystère, le %114% appartient à l''Eau ; c''est une étoile tertiaire faste, que le mois de naissance met en place.⟧ ⟦0 Il donne l''intuition, le goût des croyances et des arts divinatoires ; la tradition lui attribue aussi les héritages et les biens transmis.⟧ ⟦0 Il attire vers la spiritualité et rend sensible aux signes.⟧ \par ⟦0,ici:79 Auprès du %79%, il conduit à la religion.⟧ ⟦0,autour:23 Sous le regard du %23%, il se tourne vers les cultes.⟧ ⟦0,ici:70 Auprès du %70%, il conduit à l''astrologie ou à la philosophie.⟧ ⟦heritage+,ici:36 Avec le %36%, il annonce un héritage.⟧ ⟦heritage+,autour:42 Sous le regard du %42%, il annonce des biens venus des ancêtres.⟧ ⟦paix-,ici:113 Le %113% le trouble de craintes.⟧ ⟦0,ici:72 La %72% le protège.⟧',
    PartieCorps = 'Les reins et les oreilles ; l''intuition que la tradition loge dans le ventre.',
    Aliments = 'Thé de temple, eau de source, mets d''offrande aux esprits.',
    Objets = 'Baguettes divinatoires, livres d''astrologie, boussoles géomantiques, héritages.'
WHERE numAstre = 114;
